// ExternalAddress.h
// Opens a web address in the desktop's browser through xdg-open. The address is handed over
// as one element of an argument vector, never through a shell, so nothing in it is
// interpreted; only http and https addresses are opened, and an address holding control
// characters (which an argument vector cannot carry whole) is refused. Every refusal or
// failure is written to the debug log and answered with false.
//
// One per Engine (ExternalAddress::Of). Tests replace the launcher, which receives the
// argument vector, to see what would run. The default launcher starts the program without
// waiting for it and collects finished children on later calls, logging a failed exit.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class ExternalAddress {
public:
	// Starts arguments[0] (found on the PATH) with the vector as its arguments; true when it started.
	using Launcher = std::function<bool(const std::vector<std::string> &arguments)>;

	static constexpr const char *kOpener = "xdg-open";

	ExternalAddress() = default;
	~ExternalAddress();
	ExternalAddress(const ExternalAddress &) = delete;
	ExternalAddress &operator=(const ExternalAddress &) = delete;

	// The engine's opener.
	static ExternalAddress &Of(Engine &engine);

	// Opening: true when the opener was started for the address.
	bool Open(std::string_view url);
	static bool IsOpenable(std::string_view url);

	// The launcher; an empty one restores the default, Run().
	void SetLauncher(Launcher launcher);
	// The default launcher: posix_spawnp without a shell.
	bool Run(const std::vector<std::string> &arguments);

private:
	// Collects the children that have ended.
	void Reap();

	Launcher launcher;
	std::vector<pid_t> children;
};

// The engine's ExternalAddress::Open().
bool OpenExternalAddress(Engine &engine, std::string_view url);

}  // namespace engine
