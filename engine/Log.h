// Log.h
// The debug log: one process-wide sink for diagnostic lines. The game writes lines that
// begin with the class and method name; the app sends them to stderr and tests capture
// them to check exact texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
	using Sink = std::function<void(std::string_view line)>;

	// Write one line (without a trailing newline) to the current sink.
	static void Write(std::string_view line);

	// Replace the sink; an empty sink restores the default, stderr. Returns the previous one.
	static Sink SetSink(Sink sink);
};

}  // namespace engine
