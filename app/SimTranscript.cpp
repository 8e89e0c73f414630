// SimTranscript.cpp
#include "app/SimTranscript.h"

namespace gridiron {

// Keeps each event as frame number, space and text, in order, only when enabled.
SimTranscript::SimTranscript(bool enabled)
	: enabled(enabled)
{}

void SimTranscript::Add(std::int64_t frame, const std::string &event)
{
	if(enabled)
		lines.push_back(std::to_string(frame) + " " + event);
}

}  // namespace gridiron
