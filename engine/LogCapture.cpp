// LogCapture.cpp
#include "engine/LogCapture.h"

#include <algorithm>
#include <utility>

namespace engine {

// Swaps a lambda in as the log's sink and puts the former sink back on destruction, so captures
// that overlap must end in the reverse order of their start. The lambda holds this, so the object
// must stay where it is.
LogCapture::LogCapture(Filter keep)
{
	previous = Log::SetSink([this, keep](std::string_view line) {
		++written;
		if(!keep || keep(line))
			lines.emplace_back(line);
	});
}

LogCapture::~LogCapture()
{
	Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text) const
{
	return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const
{
	// A line that holds the text twice still counts once.
	return static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[text](const std::string &line) { return line.find(text) != std::string::npos; }));
}

}  // namespace engine
