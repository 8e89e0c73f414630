// LogCapture.h
// Collects the debug log's lines while it lives, then restores the previous sink.
// Tests use it to assert exact diagnostic texts; a capture with a filter keeps only the lines
// it takes, each looked at once as it is written, and counts the others.
#pragma once

#include "engine/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogCapture {
public:
	using Filter = bool (*)(std::string_view line);

	// Without a filter every line is kept.
	explicit LogCapture(Filter keep = nullptr);
	~LogCapture();
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	// The kept lines since the last Clear().
	const std::vector<std::string> &Lines() const { return lines; }
	// How many lines were written since the last Clear(), kept or not.
	std::size_t Written() const { return written; }
	// Whether any kept line contains the text.
	bool Contains(std::string_view text) const;
	// How many kept lines contain the text.
	int Count(std::string_view text) const;
	void Clear()
	{
		lines.clear();
		written = 0;
	}

private:
	std::vector<std::string> lines;
	std::size_t written = 0;
	Log::Sink previous;
};

}  // namespace engine
