// ExternalAddress.cpp
#include "engine/ExternalAddress.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

// Checks a web address, hands it to a launcher as an argument vector and keeps track of the
// processes started. Open() filters through IsOpenable(), then calls the replacement launcher or
// Run(), which spawns the program and records its pid in children. Reap() thins that list without
// blocking; it runs at the start of Open() and in the destructor.
extern char **environ;

namespace engine {

namespace {

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
	if(text.size() < prefix.size())
		return false;
	for(std::size_t i = 0; i < prefix.size(); ++i)
		if(std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
			return false;
	return true;
}

}  // namespace

ExternalAddress::~ExternalAddress()
{
	Reap();
}

ExternalAddress &ExternalAddress::Of(Engine &engine)
{
	return engine.Service<ExternalAddress>();
}

bool ExternalAddress::Open(std::string_view url)
{
	Reap();
	if(!IsOpenable(url))
	{
		Log::Write("ExternalAddress.Open() - refused \"" + std::string(url)
				   + "\": only http and https addresses without control characters are opened");
		return false;
	}
	std::vector<std::string> arguments{kOpener, std::string(url)};
	bool started = launcher ? launcher(arguments) : Run(arguments);
	if(!started)
		Log::Write("ExternalAddress.Open() - could not open \"" + std::string(url) + "\"");
	return started;
}

bool ExternalAddress::IsOpenable(std::string_view url)
{
	std::size_t schemeLength = 0;
	if(StartsWithNoCase(url, "https://"))
		schemeLength = 8;
	else if(StartsWithNoCase(url, "http://"))
		schemeLength = 7;
	else
		return false;
	if(url.size() == schemeLength)
		return false;
	return std::none_of(url.begin(), url.end(), [](char c) {
		// Where char is signed, a UTF-8 byte such as 0xc3 would be negative and fall under 0x20;
		// the cast lets it through.
		unsigned char byte = static_cast<unsigned char>(c);
		return byte < 0x20 || byte == 0x7f;
	});
}

void ExternalAddress::SetLauncher(Launcher newLauncher)
{
	launcher = std::move(newLauncher);
}

bool ExternalAddress::Run(const std::vector<std::string> &arguments)
{
	if(arguments.empty())
		return false;
	std::vector<char *> argv;
	argv.reserve(arguments.size() + 1);
	for(const std::string &argument : arguments)
		argv.push_back(const_cast<char *>(argument.c_str()));
	// posix_spawnp reads argv up to this null pointer. The other entries point into arguments,
	// which outlives the call.
	argv.push_back(nullptr);
	pid_t child = 0;
	int error = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
	if(error != 0)
	{
		Log::Write("ExternalAddress.Run() - could not start " + arguments[0] + ": " + std::strerror(error));
		return false;
	}
	children.push_back(child);
	return true;
}

void ExternalAddress::Reap()
{
	std::erase_if(children, [](pid_t child) {
		int status = 0;
		// WNOHANG gives 0 while the child still runs, so it stays listed for a later call. An
		// ended child, or one waitpid fails on (-1), leaves the list; status is filled in only
		// when the pid comes back.
		pid_t result = ::waitpid(child, &status, WNOHANG);
		if(result == 0)
			return false;
		if(result == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)
			Log::Write("ExternalAddress.Run() - child " + std::to_string(child) + " exited with status "
					   + std::to_string(WEXITSTATUS(status)));
		return true;
	});
}

bool OpenExternalAddress(Engine &engine, std::string_view url)
{
	return ExternalAddress::Of(engine).Open(url);
}

}  // namespace engine
