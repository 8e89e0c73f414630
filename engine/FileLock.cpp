// FileLock.cpp
#include "engine/FileLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// Ties an exclusive flock to an open descriptor, which the object owns until it is destroyed,
// moved from or assigned over. Status starts as Failed and becomes Held only once the lock is
// taken, so a failed attempt leaves the descriptor at -1.
FileLock::FileLock(std::filesystem::path file)
	: file(std::move(file))
{
	int fd = ::open(this->file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
	if(fd < 0)
	{
		reason = std::strerror(errno);
		return;
	}
	int result;
	do
		result = ::flock(fd, LOCK_EX | LOCK_NB);
	while(result != 0 && errno == EINTR);
	if(result != 0)
	{
		// Saved first, because close may change errno.
		int error = errno;
		::close(fd);
		if(error == EWOULDBLOCK)
			status = Status::HeldElsewhere;
		else
			reason = std::strerror(error);
		return;
	}
	descriptor = fd;
	status = Status::Held;
}

FileLock::~FileLock()
{
	Close();
}

// The source keeps -1 and Failed, so its destructor closes nothing.
FileLock::FileLock(FileLock &&other) noexcept
	: file(std::move(other.file))
	, descriptor(std::exchange(other.descriptor, -1))
	, status(std::exchange(other.status, Status::Failed))
	, reason(std::move(other.reason))
{}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
	if(this != &other)
	{
		// Releases the lock held so far before its descriptor is overwritten.
		Close();
		file = std::move(other.file);
		descriptor = std::exchange(other.descriptor, -1);
		status = std::exchange(other.status, Status::Failed);
		reason = std::move(other.reason);
	}
	return *this;
}

void FileLock::Close()
{
	// Closing the only descriptor of the open file drops the flock.
	if(descriptor >= 0)
		::close(descriptor);
	descriptor = -1;
}

}  // namespace engine
