// Tests of the file backend: exact round trips, failed flushes that keep the last good file,
// damaged files, file modes, the data directory and the lock against a second copy.
#include "engine/FileStore.h"
#include "engine/LogCapture.h"
#include "tests/engine/FileBytes.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileStore;
using Entries = engine::PreferenceStore::Entries;
using engine::test::ReadBytes;
using engine::test::WriteBytes;

// Drives the file store through real files in a fresh temporary directory for each test. The usual
// path is to open a store, set values, flush, destroy the store and open it again, because a live
// store holds the directory's lock and would have the second one refused. Contents are compared in
// serialised form, and captured log lines show that a fault is reported once. Faults come from
// permissions, limits, replaced system calls or changed bytes, and a child process plays the
// second running copy.
unsigned Mode(const fs::path &path)
{
	// Zeroed, so a path that stat cannot read gives mode 0 and fails the checks for 0600 and 0700.
	struct stat info {};
	::stat(path.c_str(), &info);
	// Drops the file type but keeps the setuid, setgid and sticky bits, so a stray one of those
	// fails a comparison too.
	return info.st_mode & 07777;
}

// The snapshot in a form that compares floats by their bits, NaNs included.
std::string Exact(const Entries &entries)
{
	// With plain == a NaN would differ from itself and -0 would pass for 0.
	return FileStore::Serialise(entries);
}

// Adds to what the store holds and flushes nothing. The type held in the variant picks the setter,
// so 3.f goes in as a float and not as the int 3.
void SetAll(engine::PreferenceStore &store, const Entries &entries)
{
	for(const auto &[key, value] : entries)
	{
		if(const int *number = std::get_if<int>(&value))
			store.SetInt(key, *number);
		else
			store.SetFloat(key, std::get<float>(value));
	}
}

class FileStoreTest : public testing::Test {
protected:
	// An error is only a non-fatal failure here and the result may be null, so a caller that goes
	// on to use it should assert first. Any earlier store on the directory must be gone by then,
	// or its lock refuses this one.
	std::unique_ptr<FileStore> OpenStore()
	{
		FileStore::OpenResult result = FileStore::Open(directory);
		EXPECT_EQ(result.error, "");
		return std::move(result.store);
	}

	fs::path File() const { return directory / FileStore::kFileName; }
	fs::path TempFile() const { return directory / FileStore::kTempFileName; }

	// Must stay declared before directory, which is initialised from it.
	engine::test::TempDirectory temp{"gridiron-filestore"};
	const fs::path directory = temp.Path();
};

TEST_F(FileStoreTest, EveryKeyAndValueRoundTripsExactly)
{
	std::string everyByte;
	for(int c = 0; c < 256; ++c)
		everyByte += static_cast<char>(c);
	// The key with a NUL needs its length of 10 spelt out, since a plain literal would end at
	// "nul". "%41" is what "A" becomes under percent-encoding, so the two must come back as
	// separate keys.
	Entries entries{
		{"", 1},
		{"a", 2},
		{"A", 3},
		{"with space", 4},
		{"line\nbreak\r\n", 5},
		{std::string("nul\0inside", 10), 6},
		{"\xff\xfe\x80 not UTF-8", 7},
		{"%41", 8},
		{"%", 9},
		{everyByte, 10},
		{std::string(5000, 'k'), 11},
		{"intMin", INT_MIN},
		{"intMax", INT_MAX},
		{"minusOne", -1},
		{"zero", 0},
		{"minusZero", -0.f},
		{"plusZero", 0.f},
		{"infinity", std::numeric_limits<float>::infinity()},
		{"minusInfinity", -std::numeric_limits<float>::infinity()},
		{"quietNaNPayload", std::bit_cast<float>(std::uint32_t{0x7fc12345})},
		{"negativeNaN", std::bit_cast<float>(std::uint32_t{0xffc00001})},
		{"signallingNaN", std::bit_cast<float>(std::uint32_t{0x7f800001})},
		{"smallestDenormal", std::numeric_limits<float>::denorm_min()},
		{"largestDenormal", std::bit_cast<float>(std::uint32_t{0x007fffff})},
		{"max", std::numeric_limits<float>::max()},
		{"third", 1.f / 3.f},
		{"wholeFloat", 3.f},
	};
	{
		// The inner scope destroys this store, which frees the lock and leaves the file as the
		// only source for the reopened one.
		auto store = OpenStore();
		ASSERT_TRUE(store);
		SetAll(*store, entries);
		ASSERT_TRUE(store->Flush());
	}
	engine::LogCapture log;
	auto reopened = OpenStore();
	ASSERT_TRUE(reopened);
	EXPECT_TRUE(log.Lines().empty());
	EXPECT_EQ(Exact(reopened->Snapshot()), Exact(entries));
	// A whole-number real stays a real, and "A" did not become "a" or "%41".
	EXPECT_EQ(reopened->GetInt("wholeFloat", -1), -1);
	EXPECT_EQ(reopened->GetInt("A"), 3);
	EXPECT_EQ(reopened->GetInt("%41"), 8);
	// A NaN quieted on the way would come back as 0x7fc00001, with bit 22 set.
	EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened->GetFloat("signallingNaN")), 0x7f800001u);
}

TEST_F(FileStoreTest, NothingReachesDiskWithoutAFlush)
{
	{
		auto store = OpenStore();
		store->SetInt("saved", 1);
		ASSERT_TRUE(store->Flush());
		// Changes memory only. The store is destroyed without another flush, so the file must
		// still say 1.
		store->SetInt("saved", 2);
		store->SetInt("unsaved", 3);
	}
	auto reopened = OpenStore();
	EXPECT_EQ(reopened->GetInt("saved"), 1);
	EXPECT_FALSE(reopened->HasKey("unsaved"));
	// An empty snapshot is written as such, and a deleted key stays deleted.
	reopened->DeleteAll();
	ASSERT_TRUE(reopened->Flush());
	reopened.reset();
	EXPECT_TRUE(OpenStore()->Keys().empty());
}

// Each way a flush can fail must leave the previous file whole, remove the half-written
// temporary file and say so once; the next flush after the cause is gone succeeds.
TEST_F(FileStoreTest, FailedFlushReportsAndKeepsTheLastGoodFile)
{
	struct Case {
		const char *name;
		// Root is not held back by directory permissions, so that case cannot fail there and is
		// skipped.
		bool needsNonRoot;
		void (*block)(const fs::path &directory);
		void (*unblock)(const fs::path &directory);
	};
	// Static because block and unblock are plain function pointers: their lambdas can capture
	// nothing, yet both need this value.
	static rlimit savedLimit;
	const Case cases[] = {
		{"unwritable directory", true,
			[](const fs::path &dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
			[](const fs::path &dir) { fs::permissions(dir, fs::perms::owner_all); }},
		{"temporary path taken by a directory", false,
			[](const fs::path &dir) { fs::create_directory(dir / FileStore::kTempFileName); },
			[](const fs::path &dir) { fs::remove(dir / FileStore::kTempFileName); }},
		{"disk full part way through the write", false,
			[](const fs::path &) {
				// Writing past the limit raises SIGXFSZ, which ends the process by default.
				// Ignored, it lets the write fail with an error that the store can report.
				std::signal(SIGXFSZ, SIG_IGN);
				::getrlimit(RLIMIT_FSIZE, &savedLimit);
				rlimit small = savedLimit;
				// Lowers the soft limit only. The hard limit stays as it was, so an ordinary user
				// can raise the soft one again afterwards.
				small.rlim_cur = 100;
				::setrlimit(RLIMIT_FSIZE, &small);
			},
			[](const fs::path &) {
				::setrlimit(RLIMIT_FSIZE, &savedLimit);
				std::signal(SIGXFSZ, SIG_DFL);
			}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		if(c.needsNonRoot && ::geteuid() == 0)
			continue;
		// Clears the file left by the case before, so that each case starts from an empty store.
		fs::remove(File());
		auto store = OpenStore();
		store->DeleteAll();
		store->SetInt("generation", 1);
		ASSERT_TRUE(store->Flush());
		std::string good = ReadBytes(File());

		// Makes the new snapshot far longer than the 100 bytes allowed in the disk-full case: the
		// key names alone come to 10 * 8 + 40 * 9 = 440 characters.
		for(int i = 0; i < 50; ++i)
			store->SetInt("padding" + std::to_string(i), i);
		store->SetInt("generation", 2);
		c.block(directory);
		engine::LogCapture log;
		EXPECT_FALSE(store->Flush());
		// Comes before the checks, because a failed ASSERT leaves the test and would leave the
		// limit or the permissions in force. It also removes the directory standing at the
		// temporary path, which the check for leftovers would find.
		c.unblock(directory);

		ASSERT_EQ(log.Lines().size(), 1u);
		EXPECT_EQ(log.Lines()[0].rfind("FileStore.Flush() - cannot ", 0), 0u) << log.Lines()[0];
		EXPECT_NE(log.Lines()[0].find("; the previous file is kept."), std::string::npos);
		EXPECT_EQ(ReadBytes(File()), good);
		EXPECT_FALSE(fs::exists(TempFile()));
		// Counts the first flush alone; the failed one must not add to it.
		EXPECT_EQ(store->WriteCount(), 1u);

		EXPECT_TRUE(store->Flush());
		store.reset();
		EXPECT_EQ(OpenStore()->GetInt("generation"), 2);
	}
}

// The flush's writes made to fail through the store's system calls, as a full or failing disk
// would: each failure is reported once, the last good file stays whole, and the next flush,
// the disk mended, writes the new snapshot.
TEST_F(FileStoreTest, EachFailingStepOfASyncKeepsTheOldFileAndIsReported)
{
	struct Case {
		const char *name;
		const char *said;
		// Takes failing by reference, so the replaced calls follow the flag as the test switches
		// it after the store is open.
		std::function<void(FileStore::SystemCalls &calls, const bool &failing)> breakCalls;
	};
	const Case cases[] = {
		{"a short write, then a full disk", "cannot write",
			[](FileStore::SystemCalls &calls, const bool &failing) {
				// With failing set, the first call takes half the bytes, say 2000 of 4000, and the
				// next one reports a full disk. The store must therefore carry on after a short
				// write and still notice the error that follows.
				calls.write = [&failing, written = std::size_t(0)](
								  int fd, const void *bytes, std::size_t size) mutable -> ssize_t {
					if(!failing)
						return ::write(fd, bytes, size);
					if(written > 0)
					{
						errno = ENOSPC;
						return -1;
					}
					written = size / 2;
					return ::write(fd, bytes, written);
				};
			}},
		{"a write that takes nothing", "cannot write",
			[](FileStore::SystemCalls &calls, const bool &failing) {
				calls.write = [&failing](int fd, const void *bytes, std::size_t size) -> ssize_t {
					// A return of 0 is no error but no progress either; a loop that looked only
					// for -1 would never end.
					return failing ? 0 : ::write(fd, bytes, size);
				};
			}},
		{"a failed sync of the file", "cannot sync",
			[](FileStore::SystemCalls &calls, const bool &failing) {
				calls.fsync = [&failing](int fd) {
					// Set on both paths, but errno has a meaning only when the call returns -1.
					errno = EIO;
					return failing ? -1 : ::fsync(fd);
				};
			}},
		{"a failed rename", "cannot rename",
			[](FileStore::SystemCalls &calls, const bool &failing) {
				calls.rename = [&failing](const char *from, const char *to) {
					errno = EXDEV;
					return failing ? -1 : ::rename(from, to);
				};
			}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		fs::remove(File());
		// Declared before calls and store, whose lambdas refer to it, so that it outlives both.
		bool failing = false;
		FileStore::SystemCalls calls;
		c.breakCalls(calls, failing);
		// Synced is asked for by name because the failing fsync case depends on the flush calling
		// it.
		auto store = FileStore::Open(directory, FileStore::Durability::Synced, calls).store;
		ASSERT_TRUE(store);
		for(int i = 0; i < 200; ++i)
			store->SetInt("entry" + std::to_string(i), i);
		ASSERT_TRUE(store->Flush());
		const std::string good = ReadBytes(File());

		store->SetInt("generation", 2);
		failing = true;
		engine::LogCapture log;
		EXPECT_FALSE(store->Flush());
		ASSERT_EQ(log.Lines().size(), 1u);
		EXPECT_TRUE(log.Lines()[0].starts_with(std::string("FileStore.Flush() - ") + c.said))
			<< log.Lines()[0];
		EXPECT_TRUE(log.Lines()[0].ends_with("; the previous file is kept.")) << log.Lines()[0];
		EXPECT_EQ(ReadBytes(File()), good);
		EXPECT_FALSE(fs::exists(TempFile()));

		failing = false;
		EXPECT_TRUE(store->Flush());
		store.reset();
		EXPECT_EQ(OpenStore()->GetInt("generation"), 2);
	}
}

// Cutting the file at any byte keeps exactly the entries whose lines are still whole.
TEST_F(FileStoreTest, TruncatedFileLoadsTheWholeLinesWithOneLogLine)
{
	Entries entries{{"alpha", 1}, {"beta", 2.5f}, {"gamma\n", -3}, {"delta", INT_MIN}};
	std::string full = FileStore::Serialise(entries);
	// The order of the lines in the file, sorted by key, which differs from the order in the list
	// above.
	std::vector<std::string> order{"alpha", "beta", "delta", "gamma\n"};
	// Stops short of the full length, since an uncut file is not damaged and would log nothing.
	// Length 0 is included: an empty file is reported with 0 entries.
	for(std::size_t length = 0; length < full.size(); ++length)
	{
		SCOPED_TRACE("cut at byte " + std::to_string(length));
		std::string cut = full.substr(0, length);
		WriteBytes(File(), cut);
		// A line counts once its newline is in; the header line is the first one.
		std::size_t wholeLines = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n'));
		// Three newlines mean the header and two entries, so alpha and beta are expected. With no
		// newline at all the test for > 0 keeps the unsigned subtraction from wrapping, and min
		// caps the count at the four entries there are.
		std::size_t expectedEntries = std::min(wholeLines > 0 ? wholeLines - 1 : 0, entries.size());
		Entries expected;
		for(std::size_t i = 0; i < expectedEntries; ++i)
			expected.insert(*entries.find(order[i]));

		engine::LogCapture log;
		auto store = OpenStore();
		ASSERT_TRUE(store);
		EXPECT_EQ(Exact(store->Snapshot()), Exact(expected));
		ASSERT_EQ(log.Lines().size(), 1u);
		EXPECT_EQ(log.Lines()[0], "FileStore.Open() - " + File().string() + " is damaged; kept "
									  + std::to_string(expectedEntries) + " readable entries.");
	}
}

// A changed byte anywhere costs at most the lines it touches, and is always reported.
TEST_F(FileStoreTest, DamagedBytesCostOnlyTheirLines)
{
	Entries entries{{"one", 1}, {"two", 2.f}, {"three", 3}, {"four", -4.f}};
	std::string full = FileStore::Serialise(entries);
	// No mask is zero, so the byte always changes. 0x20 swaps the case of a letter: "one" becomes
	// "One", a line that still looks well formed and must be rejected all the same.
	for(unsigned char flip : {0x01, 0x20, 0x80, 0xff})
		for(std::size_t at = 0; at < full.size(); ++at)
		{
			SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(flip));
			std::string damaged = full;
			damaged[at] = static_cast<char>(damaged[at] ^ flip);
			WriteBytes(File(), damaged);
			engine::LogCapture log;
			auto store = OpenStore();
			ASSERT_TRUE(store);
			EXPECT_EQ(log.Count(" is damaged; kept "), 1);
			EXPECT_EQ(log.Lines().size(), 1u);
			const Entries &loaded = store->Snapshot();
			// Two entries is the worst loss: damage to the newline between two lines joins them
			// and spoils both.
			EXPECT_GE(loaded.size(), entries.size() - 2);
			for(const auto &[key, value] : loaded)
			{
				// Losing an entry is allowed, but loading a wrong one is not. The assertion also
				// keeps at() below from throwing on an unknown key.
				ASSERT_TRUE(entries.count(key)) << key;
				EXPECT_EQ(Exact({{key, value}}), Exact({{key, entries.at(key)}}));
			}
		}
}

TEST_F(FileStoreTest, ForeignOrEmptyFileLoadsEmpty)
{
	for(std::string bytes :
		{std::string(), std::string("not a preference file\n\x01\x02"), std::string(300, '\0')})
	{
		WriteBytes(File(), bytes);
		engine::LogCapture log;
		auto store = OpenStore();
		ASSERT_TRUE(store);
		EXPECT_TRUE(store->Keys().empty());
		EXPECT_EQ(log.Lines().size(), 1u);
	}
}

TEST_F(FileStoreTest, DirectoryAndFilesAreTheUsersOnly)
{
	// Neither level exists yet, so Open has to create both, and the mode of each is checked.
	fs::path nested = directory / "data" / "gridiron";
	FileStore::OpenResult result = FileStore::Open(nested);
	ASSERT_TRUE(result.store);
	// A temporary file left open to all by an earlier kill must not pass its bits on.
	WriteBytes(nested / FileStore::kTempFileName, "stale");
	::chmod((nested / FileStore::kTempFileName).c_str(), 0666);
	result.store->SetInt("key", 1);
	ASSERT_TRUE(result.store->Flush());

	EXPECT_EQ(Mode(directory / "data"), 0700u);
	EXPECT_EQ(Mode(nested), 0700u);
	// The temporary file is renamed into place and brings its mode along, so a leftover 0666 would
	// show here.
	EXPECT_EQ(Mode(nested / FileStore::kFileName), 0600u);
	EXPECT_EQ(Mode(nested / FileStore::kLockFileName), 0600u);
	EXPECT_FALSE(fs::exists(nested / FileStore::kTempFileName));
}

TEST_F(FileStoreTest, DataDirectoryFollowsTheXdgRules)
{
	struct SavedVariable {
		const char *name;
		// Empty when the variable was not set, which differs from being set to an empty string. It
		// holds a copy, as the pointer from getenv may not survive setenv.
		std::optional<std::string> value;
	};
	SavedVariable saved[] = {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}};
	for(SavedVariable &variable : saved)
		if(const char *value = std::getenv(variable.name))
			variable.value = value;

	::setenv("HOME", "/home/coach", 1);
	::setenv("XDG_DATA_HOME", "/data/home", 1);
	EXPECT_EQ(FileStore::DefaultDirectory(), fs::path("/data/home/gridiron"));
	::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
	// A relative path is passed over, and the directory is built from HOME instead.
	EXPECT_EQ(FileStore::DefaultDirectory(), fs::path("/home/coach/.local/share/gridiron"));
	::unsetenv("XDG_DATA_HOME");
	EXPECT_EQ(FileStore::DefaultDirectory(), fs::path("/home/coach/.local/share/gridiron"));

	::setenv("XDG_DATA_HOME", directory.c_str(), 1);
	// Without an argument Open uses the default directory. XDG_DATA_HOME now points into the
	// temporary one, so the user's real saves are not touched.
	FileStore::OpenResult result = FileStore::Open();
	EXPECT_TRUE(result.store);
	EXPECT_EQ(result.store->Directory(), directory / "gridiron");

	// The environment belongs to the whole process, so later tests would otherwise see these
	// values.
	for(SavedVariable &variable : saved)
	{
		if(variable.value)
			::setenv(variable.name, variable.value->c_str(), 1);
		else
			::unsetenv(variable.name);
	}
}

TEST_F(FileStoreTest, SecondRunningCopyIsRefused)
{
	int ready[2];
	int release[2];
	ASSERT_EQ(::pipe(ready), 0);
	ASSERT_EQ(::pipe(release), 0);
	pid_t child = ::fork();
	ASSERT_GE(child, 0);
	if(child == 0)
	{
		FileStore::OpenResult first = FileStore::Open(directory);
		first.store->SetInt("owner", 1);
		// Sent only after the flush, so once the parent reads 'y' the lock is held and the file is
		// written. The child then blocks on the release pipe and keeps the lock.
		char byte = first.store->Flush() ? 'y' : 'n';
		(void)!::write(ready[1], &byte, 1);
		(void)!::read(release[0], &byte, 1);
		::_exit(0);
	}
	char byte = 0;
	ASSERT_EQ(::read(ready[0], &byte, 1), 1);
	ASSERT_EQ(byte, 'y');

	engine::LogCapture log;
	FileStore::OpenResult second = FileStore::Open(directory);
	std::string expected =
		"FileStore.Open() - " + directory.string() + " is in use by another running copy of the game.";
	// No store at all, not even a read-only one, unlike the case of a directory that cannot be
	// created.
	EXPECT_FALSE(second.store);
	EXPECT_EQ(second.error, expected);
	EXPECT_EQ(log.Lines(), std::vector<std::string>{expected});

	(void)!::write(release[1], &byte, 1);
	int status = 0;
	// The child ends through _exit, so its lock is surely free only after it has been waited for.
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	EXPECT_EQ(OpenStore()->GetInt("owner"), 1);
	for(int fd : {ready[0], ready[1], release[0], release[1]})
		::close(fd);
}

// An existing file that cannot be read must not be replaced by an empty store's flush; a
// folder that cannot be made gives a store that saves nothing.
TEST_F(FileStoreTest, UnreadableFileRefusesToOpen)
{
	// A directory in the file's place cannot be read even by root, where removed permissions would
	// not stop the read.
	fs::create_directory(File());
	engine::LogCapture log;
	FileStore::OpenResult result = FileStore::Open(directory);
	EXPECT_FALSE(result.store);
	EXPECT_EQ(result.error, "FileStore.Open() - cannot read " + File().string() + ": Is a directory.");
	EXPECT_EQ(log.Lines(), std::vector<std::string>{result.error});

	// Nor can a directory be made where a file stands: the game then plays without saves.
	WriteBytes(directory / "plain", "x");
	// Drops the first error, so the check at the end sees only what the second Open and the flush
	// log.
	log.Clear();
	FileStore::OpenResult fallback = FileStore::Open(directory / "plain" / "gridiron");
	ASSERT_TRUE(fallback.store);
	EXPECT_TRUE(fallback.store->IsReadOnly());
	EXPECT_TRUE(fallback.store->Keys().empty());
	fallback.store->SetInt("careerWins", 1);
	// Fails without a log line of its own: the message from Open is the only one expected below.
	EXPECT_FALSE(fallback.store->Flush());
	EXPECT_EQ(log.Lines(),
		std::vector<std::string>{"FileStore.Open() - cannot create the directory "
								 + (directory / "plain" / "gridiron").string()
								 + ": Not a directory; nothing is read, and nothing will be saved."});
	EXPECT_EQ(ReadBytes(directory / "plain"), "x");
}

}  // namespace
