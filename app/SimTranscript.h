// SimTranscript.h
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gridiron {

// The transcript of one simulated match: one line per event, each led by the simulated frame
// it was seen in, so that the same seed always gives the same lines. A transcript that is off
// counts nothing and keeps nothing.
class SimTranscript {
public:
	explicit SimTranscript(bool enabled);

	bool Enabled() const { return enabled; }
	void Add(std::int64_t frame, const std::string &event);
	const std::vector<std::string> &Lines() const { return lines; }

private:
	bool enabled;
	std::vector<std::string> lines;
};

}  // namespace gridiron
