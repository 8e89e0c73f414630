// FileStore.h
// The preference store kept in a file in the per-user data directory: the saved game's
// home, so a kill or a power loss must never lose or corrupt it. A flush serialises the
// whole snapshot, writes it to a temporary file beside the real one, syncs it, renames it
// over the real file and syncs the directory: the file is always the old snapshot or the
// new one. A failed flush leaves the last good file in place.
//
// The file is text, one entry a line, every line with its own CRC-32 and a closing line
// with the entry count and a CRC-32 of the whole file; keys are written with every byte
// outside printable ASCII (and space and '%') as %XX, integers in decimal and reals as
// their 32-bit pattern in hex, so every key and every value comes back exactly. A damaged
// or cut-off file loads every line that is still whole, with one log line.
//
// Only a regular file of at most kMaxFileSize bytes is read. A damaged file, one too large,
// or something other than a file at its path (a pipe, a device) loads what can be read of
// it, and before the first flush rewrites it, it is kept beside the store under a dated name
// (preferences.damaged-YYYYMMDD-HHMMSS; only the newest such copy stays), with a log line
// saying where. A data folder that cannot be written is read as it is, and the store says
// once that nothing will be saved: its flushes then fail without another word.
//
// An advisory lock on a file beside the store keeps a second running copy out.
#pragma once

#include "engine/FileLock.h"
#include "engine/PreferenceStore.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

class FileStore : public PreferenceStore {
public:
	// Unsynced skips both syncs of a flush; it exists for the benchmark only.
	enum class Durability { Synced, Unsynced };

	struct OpenResult {
		// Null when the store could not be opened.
		std::unique_ptr<FileStore> store;
		// The line written to the debug log when opening failed; empty on success.
		std::string error;
	};

	struct ParseResult {
		Entries entries;
		bool damaged = false;
	};

	// The system calls by which a flush writes, so that a test can make any of them fail
	// (a short write, a failed sync, a failed rename, a disk without hard links). The sync
	// serves the directory too.
	struct SystemCalls {
		std::function<ssize_t(int fd, const void *bytes, std::size_t size)> write = ::write;
		std::function<int(int fd)> fsync = ::fsync;
		std::function<int(const char *from, const char *to)> rename = ::rename;
		std::function<int(const char *from, const char *to)> link = ::link;
	};

	static constexpr std::string_view kFileName = "preferences";
	static constexpr std::string_view kTempFileName = "preferences.tmp";
	static constexpr std::string_view kLockFileName = "preferences.lock";
	static constexpr std::string_view kDamagedPrefix = "preferences.damaged-";
	// Far above what the game writes (a saved season is some tens of kilobytes).
	static constexpr std::size_t kMaxFileSize = 1 << 20;

	// The per-user data directory: $XDG_DATA_HOME/gridiron, else ~/.local/share/gridiron.
	// Empty when no home directory can be found.
	static std::filesystem::path DefaultDirectory();

	// Opening: creates the directory (0700) when missing, takes the lock and loads the
	// file. Fails, with one log line, when the lock is held by another running copy or the
	// existing file cannot be read (an empty store would overwrite it at the next flush). A
	// directory that cannot be created gives, with one log line, an empty store that never
	// writes (IsReadOnly), so that the game still plays.
	static OpenResult Open();
	static OpenResult Open(
		const std::filesystem::path &directory, Durability durability = Durability::Synced);
	static OpenResult Open(const std::filesystem::path &directory, Durability durability, SystemCalls calls);

	// The file format, exposed so that tests and tools can read a file in place.
	static std::string Serialise(const Entries &entries);
	static ParseResult Parse(std::string_view bytes);

	const std::filesystem::path &Directory() const { return directory; }
	const std::filesystem::path &File() const { return file; }
	// True when the data folder cannot be written or created: nothing will be saved.
	bool IsReadOnly() const override { return readOnly; }

protected:
	bool WriteSnapshot(const Entries &snapshot) override;

private:
	FileStore(std::filesystem::path directory, FileLock lock, Entries entries, Durability durability,
		SystemCalls calls);

	// Keeps the damaged file found at opening under its dated name; false, with the reason,
	// when it cannot, and then the flush must not replace it.
	bool KeepDamagedAside(std::string &reason);

private:
	std::filesystem::path directory;
	std::filesystem::path file;
	std::filesystem::path tempFile;
	FileLock lock;
	Durability durability;
	SystemCalls calls;
	bool readOnly = false;
	// The file found at opening was damaged and is not kept aside yet.
	bool damagedFound = false;
};

}  // namespace engine
