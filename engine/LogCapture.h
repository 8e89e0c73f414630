// LogCapture.h
// Collects the debug log's lines while it lives, then restores the previous sink.
// Tests use it to assert exact diagnostic texts.
#pragma once

#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogCapture {
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	const std::vector<std::string> &Lines() const { return lines; }
	// Whether any captured line contains the text.
	bool Contains(std::string_view text) const;
	// How many captured lines contain the text.
	int Count(std::string_view text) const;
	void Clear() { lines.clear(); }

private:
	std::vector<std::string> lines;
	Log::Sink previous;
};

}  // namespace engine
