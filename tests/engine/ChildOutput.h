// ChildOutput.h
#pragma once

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace engine::test {

// Runs the body in a forked child and returns what it said, for a test that must change what
// a process may do (its user, its memory) without changing the test's own process. The child
// leaves through _exit, so nothing of the parent's is torn down twice.
inline std::string ChildOutput(const std::function<std::string()> &body)
{
	int pipe[2];
	if(::pipe(pipe) != 0)
		return "no pipe";
	const pid_t child = ::fork();
	if(child == 0)
	{
		::close(pipe[0]);
		const std::string said = body();
		const ssize_t written = ::write(pipe[1], said.data(), said.size());
		::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
	}
	::close(pipe[1]);
	std::string said;
	char buffer[4096];
	for(ssize_t count; (count = ::read(pipe[0], buffer, sizeof(buffer))) > 0;)
		said.append(buffer, static_cast<std::size_t>(count));
	::close(pipe[0]);
	int status = 0;
	::waitpid(child, &status, 0);
	return said;
}

}  // namespace engine::test
