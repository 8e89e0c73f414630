// SceneLoaderDocument.cpp
#include "engine/SceneLoaderDocument.h"

#include "engine/FieldJson.h"
#include "engine/SceneError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace engine {

namespace {

using Json = nlohmann::json;

// Walks the text for the JSON reader and keeps count of the characters it has consumed, so
// that a parse event can be placed on its line.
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

// The line of an offset of a text, counted without taking memory.
int LineAt(std::string_view text, std::size_t offset)
{
	return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

// The line of any offset of a text, for many offsets.
class LineTable {
public:
	explicit LineTable(std::string_view text)
	{
		for(std::size_t i = 0; i < text.size(); ++i)
			if(text[i] == '\n')
				newlines.push_back(i);
	}
	int LineAt(std::size_t offset) const
	{
		auto before = std::lower_bound(newlines.begin(), newlines.end(), offset);
		return 1 + static_cast<int>(before - newlines.begin());
	}

private:
	std::vector<std::size_t> newlines;
};

// Runs the JSON reader over the text with a handler of its events; the handler sees through
// Consumed() how far the reader has read.
template <class Handler>
bool Walk(std::string_view text, std::size_t &consumed, Handler &handler)
{
	CountingIterator first(text.data(), text.data(), &consumed);
	CountingIterator last(text.data() + text.size(), text.data(), nullptr);
	return Json::sax_parse(first, last, &handler);
}

// The offset of the bracket that opens level kMaxDepth + 1, or npos when the text nests no
// deeper than the limit. Strings are skipped, so brackets inside them do not count.
std::size_t TooDeepAt(std::string_view text)
{
	int depth = 0;
	bool inString = false;
	for(std::size_t i = 0; i < text.size(); ++i)
	{
		const char c = text[i];
		if(inString)
		{
			if(c == '\\')
				++i;
			else if(c == '"')
				inString = false;
		}
		else if(c == '"')
			inString = true;
		else if(c == '{' || c == '[')
		{
			if(++depth > SceneLoaderDocument::kMaxDepth)
				return i;
		}
		else if(c == '}' || c == ']')
			--depth;
	}
	return std::string_view::npos;
}

// Builds the JSON tree from the reader's events. One frame per open container: the container
// and the key of its next value; a repeated key's pointer is put together only when one comes.
class TreeBuilder {
public:
	TreeBuilder(const std::size_t &consumed, Json &root, std::vector<std::string> &duplicates)
		: consumed(consumed)
		, root(root)
		, duplicates(duplicates)
	{}

	// The reader's events.
	bool null() { return Place(nullptr); }
	bool boolean(bool value) { return Place(value); }
	bool number_integer(Json::number_integer_t value) { return Place(value); }
	bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
	bool number_float(Json::number_float_t value, const Json::string_t &) { return Place(value); }
	bool string(Json::string_t &value) { return Place(std::move(value)); }
	bool binary(Json::binary_t &) { return Place(nullptr); }
	bool start_object(std::size_t) { return Open(Json::object()); }
	bool key(Json::string_t &value)
	{
		frames.back().key = std::move(value);
		return true;
	}
	bool end_object() { return Close(); }
	bool start_array(std::size_t) { return Open(Json::array()); }
	bool end_array() { return Close(); }
	bool parse_error(std::size_t, const std::string &, const Json::exception &failure)
	{
		error = failure.what();
		// The reader's own text starts with its exception id, which says nothing to a reader.
		if(std::size_t close = error.find("] ");
			error.starts_with("[json.exception") && close != std::string::npos)
			error = error.substr(close + 2);
		errorOffset = consumed > 0 ? consumed - 1 : 0;
		return false;
	}

	bool TooDeep() const { return tooDeep; }
	const std::string &Error() const { return error; }
	std::size_t ErrorOffset() const { return errorOffset; }

private:
	struct Frame {
		Json *container;
		std::string key;
		// This container's token in its parent's pointer.
		std::string token;
	};

	// The pointer of the value the top frame is about to take under its key.
	std::string PointerOfKey() const
	{
		std::string pointer;
		for(std::size_t i = 1; i < frames.size(); ++i)
			pointer += "/" + frames[i].token;
		return pointer + "/" + FieldJson::PointerToken(frames.back().key);
	}
	Json *Insert(Json value, std::string *token)
	{
		if(frames.empty())
		{
			root = std::move(value);
			return &root;
		}
		Frame &top = frames.back();
		if(top.container->is_object())
		{
			auto [at, inserted] = top.container->emplace(top.key, nullptr);
			if(!inserted)
				duplicates.push_back(PointerOfKey());
			if(token)
				*token = FieldJson::PointerToken(top.key);
			*at = std::move(value);
			return &*at;
		}
		if(token)
			*token = std::to_string(top.container->size());
		top.container->push_back(std::move(value));
		return &top.container->back();
	}
	bool Place(Json value)
	{
		Insert(std::move(value), nullptr);
		return true;
	}
	bool Open(Json container)
	{
		// The reader itself never recurses; the limit keeps deep values away from every
		// recursive walk over them later.
		if(frames.size() >= static_cast<std::size_t>(SceneLoaderDocument::kMaxDepth))
		{
			tooDeep = true;
			return false;
		}
		std::string token;
		Json *placed = Insert(std::move(container), &token);
		frames.push_back({placed, {}, std::move(token)});
		return true;
	}
	bool Close()
	{
		frames.pop_back();
		return true;
	}

	const std::size_t &consumed;
	Json &root;
	std::vector<std::string> &duplicates;
	// Containers hold pointers into their parents, which only grow after the child is closed.
	std::vector<Frame> frames;
	bool tooDeep = false;
	std::string error;
	std::size_t errorOffset = 0;
};

// Finds where the values of the wanted pointers start, walking the text with the pointer of
// the value being read kept in one string.
class LineFinder {
public:
	LineFinder(const std::size_t &consumed, std::unordered_map<std::string, std::size_t> &wanted)
		: consumed(consumed)
		, wanted(wanted)
	{}

	bool null() { return Place(); }
	bool boolean(bool) { return Place(); }
	bool number_integer(Json::number_integer_t) { return Place(); }
	bool number_unsigned(Json::number_unsigned_t) { return Place(); }
	bool number_float(Json::number_float_t, const Json::string_t &) { return Place(); }
	bool string(Json::string_t &) { return Place(); }
	bool binary(Json::binary_t &) { return Place(); }
	bool start_object(std::size_t) { return Open(false); }
	bool key(Json::string_t &value)
	{
		frames.back().key = std::move(value);
		return true;
	}
	bool end_object() { return Close(); }
	bool start_array(std::size_t) { return Open(true); }
	bool end_array() { return Close(); }
	bool parse_error(std::size_t, const std::string &, const Json::exception &) { return false; }

private:
	struct Frame {
		bool array;
		std::size_t next = 0;
		std::string key;
		std::size_t pathLength;
	};

	// Puts the next value's token on the path and notes its place when it is wanted.
	void Enter()
	{
		if(!frames.empty())
		{
			Frame &top = frames.back();
			path += '/';
			path += top.array ? std::to_string(top.next++) : FieldJson::PointerToken(top.key);
		}
		if(auto found = wanted.find(path); found != wanted.end())
			found->second = consumed > 0 ? consumed - 1 : 0;
	}
	void Leave(std::size_t length) { path.resize(length); }
	bool Place()
	{
		const std::size_t length = path.size();
		Enter();
		Leave(length);
		return true;
	}
	bool Open(bool array)
	{
		const std::size_t length = path.size();
		Enter();
		frames.push_back({array, 0, {}, length});
		return true;
	}
	bool Close()
	{
		Leave(frames.back().pathLength);
		frames.pop_back();
		return true;
	}

	const std::size_t &consumed;
	std::unordered_map<std::string, std::size_t> &wanted;
	std::vector<Frame> frames;
	std::string path;
};

// Frees a tree without the work list the JSON library's destructor takes (as long as the
// widest container), which the memory left after a failed parse may not hold: leaves are cut
// from the end one at a time, each found again from the root, so nothing is allocated.
void Dismantle(Json &root)
{
	while(true)
	{
		Json *parent = nullptr;
		Json *at = &root;
		while(at->is_structured() && !at->empty())
		{
			parent = at;
			at = at->is_array() ? &at->get_ref<Json::array_t &>().back()
								: &std::prev(at->get_ref<Json::object_t &>().end())->second;
		}
		if(!parent)
			break;
		if(parent->is_array())
			parent->get_ref<Json::array_t &>().pop_back();
		else
		{
			Json::object_t &object = parent->get_ref<Json::object_t &>();
			object.erase(std::prev(object.end()));
		}
	}
}

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Which file, unchanged, a document was read from. The system stamps a change with a clock
// that moves a few milliseconds at a time, so a file changed again within that time may keep
// its stamp: an identity stands for the text only when the file was older than that when
// read (a later change then bears a later stamp).
struct FileIdentity {
	dev_t device = 0;
	ino_t inode = 0;
	off_t size = -1;
	std::int64_t modified = 0;
	bool settled = false;

	bool Same(const FileIdentity &other) const
	{
		return settled && device == other.device && inode == other.inode && size == other.size
			   && modified == other.modified;
	}
};

constexpr std::int64_t kSettledNanoseconds = 1000000000;

FileIdentity IdentityOf(const struct stat &info)
{
	const std::int64_t modified =
		static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
	timespec now{};
	::clock_gettime(CLOCK_REALTIME, &now);
	const std::int64_t age = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec - modified;
	return {info.st_dev, info.st_ino, info.st_size, modified, age > kSettledNanoseconds};
}

// The parsed files of this process by file name, with the file each was read from (none for
// a text given as it is).
struct SharedDocument {
	std::shared_ptr<const SceneLoaderDocument> document;
	FileIdentity from;
};

struct SharedDocuments {
	std::mutex mutex;
	std::map<std::string, SharedDocument, std::less<>> byFile;
	bool keep = true;
};

// The text of a regular file, or false.
bool ReadRegularFile(const std::filesystem::path &path, FileIdentity &identity, std::string &text)
{
	const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
	if(fd < 0)
		return false;
	struct stat info;
	bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
	if(ok)
	{
		identity = IdentityOf(info);
		text.reserve(static_cast<std::size_t>(info.st_size));
		char buffer[65536];
		for(ssize_t count; ok && (count = ::read(fd, buffer, sizeof(buffer))) != 0;)
		{
			if(count > 0)
				text.append(buffer, static_cast<std::size_t>(count));
			else
				ok = errno == EINTR;
		}
	}
	::close(fd);
	return ok;
}

SharedDocuments &Documents()
{
	static SharedDocuments documents;
	return documents;
}

}  // namespace

SceneLoaderDocument::SceneLoaderDocument(
	std::string_view text, std::string file, const std::string &sceneName)
	: file(std::move(file))
{
	auto fail = [&](std::size_t offset, std::string message) {
		SceneError::Problem problem;
		problem.file = this->file;
		problem.line = LineAt(text, offset);
		problem.message = std::move(message);
		throw SceneError(sceneName, {std::move(problem)});
	};
	std::size_t consumed = 0;
	try
	{
		this->text.assign(text);
		root = std::make_unique<Json>();
		TreeBuilder builder(consumed, *root, duplicateKeys);
		if(Walk(text, consumed, builder))
			return;
		if(builder.TooDeep())
		{
			root.reset();
			fail(TooDeepAt(text), "the values nest deeper than " + std::to_string(kMaxDepth) + " levels");
		}
		fail(builder.ErrorOffset(), "not valid JSON: " + builder.Error());
	}
	catch(const std::bad_alloc &)
	{
		// The half-built tree goes first, so that the message itself finds room.
		if(root)
			Dismantle(*root);
		root.reset();
		std::vector<std::string>().swap(duplicateKeys);
		std::string().swap(this->text);
		fail(consumed, "the file does not fit in memory");
	}
}

SceneLoaderDocument::~SceneLoaderDocument() = default;

std::shared_ptr<const SceneLoaderDocument> SceneLoaderDocument::Shared(
	std::string_view text, const std::string &file, const std::string &sceneName)
{
	SharedDocuments &documents = Documents();
	{
		std::lock_guard<std::mutex> lock(documents.mutex);
		if(auto found = documents.byFile.find(file);
			found != documents.byFile.end() && found->second.document->Text() == text)
			return found->second.document;
	}
	// Parsed outside the lock: a second thread at worst parses the same file too.
	auto parsed = std::make_shared<const SceneLoaderDocument>(text, file, sceneName);
	std::lock_guard<std::mutex> lock(documents.mutex);
	if(documents.keep)
		documents.byFile[file] = {parsed, {}};
	return parsed;
}

std::shared_ptr<const SceneLoaderDocument> SceneLoaderDocument::SharedFile(
	const std::filesystem::path &path, const std::string &sceneName)
{
	const std::string file = path.string();
	SharedDocuments &documents = Documents();
	struct stat info;
	if(::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
	{
		std::lock_guard<std::mutex> lock(documents.mutex);
		if(auto found = documents.byFile.find(file);
			found != documents.byFile.end() && found->second.from.Same(IdentityOf(info)))
			return found->second.document;
	}
	FileIdentity identity;
	std::string text;
	try
	{
		if(!ReadRegularFile(path, identity, text))
			return nullptr;
	}
	catch(const std::bad_alloc &)
	{
		return nullptr;
	}
	{
		// Read again, the same text: known from now on by the file's identity.
		std::lock_guard<std::mutex> lock(documents.mutex);
		if(auto found = documents.byFile.find(file);
			found != documents.byFile.end() && found->second.document->Text() == text)
		{
			found->second.from = identity;
			return found->second.document;
		}
	}
	auto parsed = std::make_shared<const SceneLoaderDocument>(text, file, sceneName);
	std::lock_guard<std::mutex> lock(documents.mutex);
	if(documents.keep)
		documents.byFile[file] = {parsed, identity};
	return parsed;
}

void SceneLoaderDocument::KeepParsed(bool keep)
{
	SharedDocuments &documents = Documents();
	std::map<std::string, SharedDocument, std::less<>> dropped;
	{
		std::lock_guard<std::mutex> lock(documents.mutex);
		documents.keep = keep;
		if(!keep)
			dropped.swap(documents.byFile);
	}
}

std::vector<int> SceneLoaderDocument::LinesOf(const std::vector<std::string> &pointers) const
{
	std::unordered_map<std::string, std::size_t> wanted;
	for(const std::string &pointer : pointers)
		wanted.emplace(pointer, kNotFound);
	std::size_t consumed = 0;
	LineFinder finder(consumed, wanted);
	// The text parsed once already; a second reading fails only for want of memory, and
	// then the lines stay unknown.
	try
	{
		Walk(text, consumed, finder);
	}
	catch(const std::bad_alloc &)
	{}
	const LineTable lines(text);
	std::vector<int> result;
	result.reserve(pointers.size());
	for(const std::string &pointer : pointers)
	{
		const std::size_t offset = wanted[pointer];
		result.push_back(offset == kNotFound ? 0 : lines.LineAt(offset));
	}
	return result;
}

int SceneLoaderDocument::LineOf(const std::string &pointer) const
{
	return LinesOf({pointer})[0];
}

}  // namespace engine
