// FileLock.h
// An advisory, exclusive lock on a file (flock), taken without waiting and held until the
// object goes away. Two running copies of the game share one preference file; the lock
// lets the second one find out and stop before it can overwrite the first one's saves.
// The lock file is created 0600 if missing and left in place afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FileLock {
public:
	enum class Status { Held, HeldElsewhere, Failed };

	// Tries once to take the lock on the file.
	explicit FileLock(std::filesystem::path file);
	~FileLock();
	FileLock(FileLock &&other) noexcept;
	FileLock &operator=(FileLock &&other) noexcept;
	FileLock(const FileLock &) = delete;
	FileLock &operator=(const FileLock &) = delete;

	// The outcome of the attempt; Failed carries the system's reason.
	Status GetStatus() const { return status; }
	bool IsHeld() const { return status == Status::Held; }
	const std::string &Reason() const { return reason; }
	const std::filesystem::path &File() const { return file; }

private:
	void Close();

private:
	std::filesystem::path file;
	int descriptor = -1;
	Status status = Status::Failed;
	std::string reason;
};

}  // namespace engine
