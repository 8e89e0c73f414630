// Log.cpp
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// The sink sits in a function-local static, built on first use, so a line can be logged even
// during static initialisation; while it is empty, Write() goes to stderr.
Log::Sink &CurrentSink()
{
	static Log::Sink sink;
	return sink;
}

}  // namespace

void Log::Write(std::string_view line)
{
	if(const Sink &sink = CurrentSink())
		sink(line);
	else
		std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink)
{
	return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
