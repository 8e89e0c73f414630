// SceneLoaderDocument.cpp
#include "engine/SceneLoaderDocument.h"

#include "engine/FieldJson.h"
#include "engine/SceneError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {

namespace {

// Walks the text for the JSON reader and keeps count of the characters it has consumed, so
// that each parse event can be placed on its line.
class CountingIterator {
public:
	using iterator_category = std::forward_iterator_tag;
	using value_type = char;
	using difference_type = std::ptrdiff_t;
	using pointer = const char *;
	using reference = const char &;

	CountingIterator() = default;
	CountingIterator(const char *at, const char *begin, std::size_t *consumed)
		: at(at)
		, begin(begin)
		, consumed(consumed)
	{}

	reference operator*() const { return *at; }
	CountingIterator &operator++()
	{
		++at;
		if(consumed)
			*consumed = static_cast<std::size_t>(at - begin);
		return *this;
	}
	CountingIterator operator++(int)
	{
		CountingIterator before = *this;
		++*this;
		return before;
	}
	bool operator==(const CountingIterator &other) const { return at == other.at; }

private:
	const char *at = nullptr;
	const char *begin = nullptr;
	std::size_t *consumed = nullptr;
};

// Builds the JSON tree from the reader's events, recording each value's line by pointer.
class LineRecorder {
public:
	LineRecorder(std::string_view text, const std::size_t &consumed, nlohmann::json &root,
		std::unordered_map<std::string, int> &lines, std::vector<std::string> &duplicates)
		: consumed(consumed)
		, root(root)
		, lines(lines)
		, duplicates(duplicates)
	{
		for(std::size_t i = 0; i < text.size(); ++i)
			if(text[i] == '\n')
				newlines.push_back(i);
	}

	// The reader's events.
	bool null() { return Place(nullptr); }
	bool boolean(bool value) { return Place(value); }
	bool number_integer(nlohmann::json::number_integer_t value) { return Place(value); }
	bool number_unsigned(nlohmann::json::number_unsigned_t value) { return Place(value); }
	bool number_float(nlohmann::json::number_float_t value, const nlohmann::json::string_t &)
	{
		return Place(value);
	}
	bool string(nlohmann::json::string_t &value) { return Place(std::move(value)); }
	bool binary(nlohmann::json::binary_t &) { return Place(nullptr); }
	bool start_object(std::size_t) { return Open(nlohmann::json::object()); }
	bool key(nlohmann::json::string_t &value)
	{
		frames.back().key = value;
		return true;
	}
	bool end_object() { return Close(); }
	bool start_array(std::size_t) { return Open(nlohmann::json::array()); }
	bool end_array() { return Close(); }
	bool parse_error(std::size_t, const std::string &, const nlohmann::json::exception &failure)
	{
		error = failure.what();
		// The reader's own text starts with its exception id, which says nothing to a reader.
		if(std::size_t close = error.find("] ");
			error.starts_with("[json.exception") && close != std::string::npos)
			error = error.substr(close + 2);
		errorLine = TokenLine();
		return false;
	}

	const std::string &Error() const { return error; }
	int ErrorLine() const { return errorLine; }

private:
	struct Frame {
		nlohmann::json *container;
		std::string pointer;
		std::string key;
	};

	// The line of the character at the offset.
	int LineAt(std::size_t offset) const
	{
		auto before = std::lower_bound(newlines.begin(), newlines.end(), offset);
		return 1 + static_cast<int>(before - newlines.begin());
	}
	// The line of the token just read. A number is known to end only once the character
	// after it has been read, but that character (a newline at worst) is on the same line.
	int TokenLine() const { return LineAt(consumed > 0 ? consumed - 1 : 0); }
	nlohmann::json *Insert(nlohmann::json value, std::string &pointer)
	{
		int line = TokenLine();
		nlohmann::json *placed = nullptr;
		if(frames.empty())
		{
			root = std::move(value);
			placed = &root;
		}
		else if(Frame &top = frames.back(); top.container->is_object())
		{
			pointer = top.pointer + "/" + FieldJson::PointerToken(top.key);
			auto [at, inserted] = top.container->emplace(top.key, nullptr);
			if(!inserted)
				duplicates.push_back(pointer);
			*at = std::move(value);
			placed = &*at;
		}
		else
		{
			pointer = top.pointer + "/" + std::to_string(top.container->size());
			top.container->push_back(std::move(value));
			placed = &top.container->back();
		}
		lines[pointer] = line;
		return placed;
	}
	bool Place(nlohmann::json value)
	{
		std::string pointer;
		Insert(std::move(value), pointer);
		return true;
	}
	bool Open(nlohmann::json container)
	{
		std::string pointer;
		nlohmann::json *placed = Insert(std::move(container), pointer);
		frames.push_back({placed, std::move(pointer), {}});
		return true;
	}
	bool Close()
	{
		frames.pop_back();
		return true;
	}

	const std::size_t &consumed;
	nlohmann::json &root;
	std::unordered_map<std::string, int> &lines;
	std::vector<std::string> &duplicates;
	std::vector<std::size_t> newlines;
	// Containers hold pointers into their parents, which only grow after the child is closed.
	std::vector<Frame> frames;
	std::string error;
	int errorLine = 0;
};

}  // namespace

SceneLoaderDocument::SceneLoaderDocument(
	std::string_view text, std::string file, const std::string &sceneName)
	: file(std::move(file))
	, root(std::make_unique<nlohmann::json>())
{
	std::size_t consumed = 0;
	LineRecorder recorder(text, consumed, *root, lines, duplicateKeys);
	CountingIterator first(text.data(), text.data(), &consumed);
	CountingIterator last(text.data() + text.size(), text.data(), nullptr);
	if(!nlohmann::json::sax_parse(first, last, &recorder))
	{
		SceneError::Problem problem;
		problem.file = this->file;
		problem.line = recorder.ErrorLine();
		problem.message = "not valid JSON: " + recorder.Error();
		throw SceneError(sceneName, {std::move(problem)});
	}
}

SceneLoaderDocument::~SceneLoaderDocument() = default;

int SceneLoaderDocument::LineOf(const std::string &pointer) const
{
	auto found = lines.find(pointer);
	return found == lines.end() ? 0 : found->second;
}

}  // namespace engine
