// FileStore.cpp
#include "engine/FileStore.h"

#include "engine/Log.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "gridiron-preferences 1\n";
constexpr std::string_view kEndWord = "end ";
constexpr char kHexDigits[] = "0123456789abcdef";

// CRC-32 (the zlib and PNG one), eight bytes a step: table k gives the effect of a byte
// followed by k zero bytes. A flush runs it over every byte twice, once for the line and
// once for the whole file, so its speed is most of the flush's own work.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables()
{
	CrcTables tables{};
	for(std::uint32_t i = 0; i < 256; ++i)
	{
		std::uint32_t value = i;
		for(int bit = 0; bit < 8; ++bit)
			value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
		tables[0][i] = value;
	}
	for(std::size_t k = 1; k < tables.size(); ++k)
		for(std::size_t i = 0; i < 256; ++i)
			tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
	return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t Crc32(std::string_view bytes)
{
	const auto &t = kCrcTables;
	const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
	std::size_t size = bytes.size();
	std::uint32_t crc = 0xFFFFFFFFu;
	for(; size >= 8; size -= 8, p += 8)
	{
		std::uint32_t low = crc ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
		std::uint32_t high = p[4] | p[5] << 8 | p[6] << 16 | static_cast<std::uint32_t>(p[7]) << 24;
		crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24]
			  ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
	}
	for(; size > 0; --size, ++p)
		crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
	return crc ^ 0xFFFFFFFFu;
}

void AppendHex8(std::string &out, std::uint32_t value)
{
	char digits[8];
	for(int i = 7; i >= 0; --i, value >>= 4)
		digits[i] = kHexDigits[value & 0xF];
	out.append(digits, sizeof(digits));
}

int HexValue(char c)
{
	if(c >= '0' && c <= '9')
		return c - '0';
	if(c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	return -1;
}

std::optional<std::uint32_t> ParseHex8(std::string_view text)
{
	if(text.size() != 8)
		return std::nullopt;
	std::uint32_t value = 0;
	for(char c : text)
	{
		int digit = HexValue(c);
		if(digit < 0)
			return std::nullopt;
		value = (value << 4) | static_cast<std::uint32_t>(digit);
	}
	return value;
}

bool IsPlainKeyByte(unsigned char c)
{
	return c > ' ' && c < 0x7F && c != '%';
}

void AppendEscapedKey(std::string &out, std::string_view key)
{
	// Most keys are plain words; copy runs of plain bytes whole.
	while(!key.empty())
	{
		std::size_t plain = 0;
		while(plain < key.size() && IsPlainKeyByte(static_cast<unsigned char>(key[plain])))
			++plain;
		out.append(key.data(), plain);
		if(plain == key.size())
			break;
		auto byte = static_cast<unsigned char>(key[plain]);
		const char escaped[] = {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
		out.append(escaped, sizeof(escaped));
		key.remove_prefix(plain + 1);
	}
}

std::optional<std::string> UnescapeKey(std::string_view text)
{
	std::string key;
	key.reserve(text.size());
	for(std::size_t i = 0; i < text.size(); ++i)
	{
		auto byte = static_cast<unsigned char>(text[i]);
		if(byte == '%')
		{
			if(i + 2 >= text.size())
				return std::nullopt;
			int high = HexValue(text[i + 1]);
			int low = HexValue(text[i + 2]);
			if(high < 0 || low < 0)
				return std::nullopt;
			key += static_cast<char>((high << 4) | low);
			i += 2;
		}
		else if(IsPlainKeyByte(byte))
			key += text[i];
		else
			return std::nullopt;
	}
	return key;
}

template <typename Number>
std::optional<Number> ParseDecimal(std::string_view text)
{
	Number value{};
	auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if(error != std::errc() || end != text.data() + text.size() || text.empty())
		return std::nullopt;
	return value;
}

// One entry line without its newline: "i KEY DECIMAL CRC" or "f KEY BITS CRC".
bool ParseEntryLine(std::string_view line, PreferenceStore::Entries &entries)
{
	std::size_t crcSpace = line.rfind(' ');
	if(crcSpace == std::string_view::npos)
		return false;
	std::optional<std::uint32_t> crc = ParseHex8(line.substr(crcSpace + 1));
	std::string_view covered = line.substr(0, crcSpace);
	if(!crc || Crc32(covered) != *crc)
		return false;
	if(covered.size() < 4 || covered[1] != ' ')
		return false;
	std::string_view fields = covered.substr(2);
	std::size_t valueSpace = fields.rfind(' ');
	if(valueSpace == std::string_view::npos)
		return false;
	std::optional<std::string> key = UnescapeKey(fields.substr(0, valueSpace));
	std::string_view valueText = fields.substr(valueSpace + 1);
	if(!key)
		return false;
	if(covered[0] == 'i')
	{
		std::optional<std::int32_t> value = ParseDecimal<std::int32_t>(valueText);
		if(!value)
			return false;
		// The file is in key order, so the end is the right place almost always.
		entries.insert_or_assign(
			entries.end(), std::move(*key), PreferenceStore::Value(std::in_place_type<int>, *value));
		return true;
	}
	if(covered[0] == 'f')
	{
		std::optional<std::uint32_t> bits = ParseHex8(valueText);
		if(!bits)
			return false;
		entries.insert_or_assign(
			entries.end(), std::move(*key), PreferenceStore::Value(std::bit_cast<float>(*bits)));
		return true;
	}
	return false;
}

// The closing line "end COUNT CRC", whose CRC covers the whole file before it.
bool ParseEndLine(
	std::string_view bytes, std::size_t lineStart, std::string_view line, std::size_t entryLines)
{
	std::size_t crcSpace = line.rfind(' ');
	if(crcSpace == std::string_view::npos || crcSpace < kEndWord.size())
		return false;
	std::optional<std::uint32_t> crc = ParseHex8(line.substr(crcSpace + 1));
	std::optional<std::size_t> count =
		ParseDecimal<std::size_t>(line.substr(kEndWord.size(), crcSpace - kEndWord.size()));
	return crc && count && *count == entryLines && Crc32(bytes.substr(0, lineStart + crcSpace + 1)) == *crc;
}

std::string Reason(int error)
{
	return std::strerror(error);
}

// Creates every missing directory of the path with mode 0700, as the XDG rules ask.
bool MakeDirectories(const fs::path &directory, std::string &reason)
{
	fs::path prefix;
	for(const fs::path &part : directory)
	{
		prefix /= part;
		if(part.empty())
			continue;
		if(::mkdir(prefix.c_str(), 0700) == 0)
		{
			// The umask may have taken bits away.
			if(::chmod(prefix.c_str(), 0700) != 0)
			{
				reason = Reason(errno);
				return false;
			}
			continue;
		}
		int error = errno;
		struct stat info;
		if(error == EEXIST && ::stat(prefix.c_str(), &info) == 0)
		{
			if(S_ISDIR(info.st_mode))
				continue;
			error = ENOTDIR;
		}
		reason = Reason(error);
		return false;
	}
	return true;
}

// What opening found at the store's path.
enum class Found { Nothing, File, NotAFile, TooLarge, Unreadable };

// Reads the file at the path, never more than the limit and only a regular file: a pipe
// opened without waiting is found not to be a file before anything is read from it.
Found ReadStoreFile(const fs::path &file, std::string &bytes, std::string &reason)
{
	int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
	if(fd < 0)
	{
		if(errno == ENOENT)
			return Found::Nothing;
		reason = Reason(errno);
		return Found::Unreadable;
	}
	struct stat info;
	if(::fstat(fd, &info) != 0)
	{
		reason = Reason(errno);
		::close(fd);
		return Found::Unreadable;
	}
	// A directory in its place cannot be replaced by a flush: that is no store to open.
	if(S_ISDIR(info.st_mode))
	{
		reason = Reason(EISDIR);
		::close(fd);
		return Found::Unreadable;
	}
	if(!S_ISREG(info.st_mode))
	{
		::close(fd);
		return Found::NotAFile;
	}
	if(info.st_size > static_cast<off_t>(FileStore::kMaxFileSize))
	{
		::close(fd);
		return Found::TooLarge;
	}
	bytes.reserve(static_cast<std::size_t>(info.st_size));
	// The size is read again as the bytes come: a file may grow while it is read.
	char buffer[65536];
	Found found = Found::File;
	while(true)
	{
		ssize_t count = ::read(fd, buffer, sizeof(buffer));
		if(count > 0)
		{
			if(bytes.size() + static_cast<std::size_t>(count) > FileStore::kMaxFileSize)
			{
				bytes.clear();
				found = Found::TooLarge;
				break;
			}
			bytes.append(buffer, static_cast<std::size_t>(count));
		}
		else if(count == 0)
			break;
		else if(errno != EINTR)
		{
			reason = Reason(errno);
			found = Found::Unreadable;
			break;
		}
	}
	::close(fd);
	return found;
}

// True when the folder cannot be written for want of permission or on a read-only disk.
bool IsReadOnlyFolder(const fs::path &directory)
{
	return ::access(directory.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

bool WriteAll(const FileStore::SystemCalls &calls, int fd, std::string_view bytes)
{
	while(!bytes.empty())
	{
		ssize_t count = calls.write(fd, bytes.data(), bytes.size());
		if(count < 0)
		{
			if(errno == EINTR)
				continue;
			return false;
		}
		// A write that takes nothing would be asked again for ever.
		if(count == 0)
		{
			errno = ENOSPC;
			return false;
		}
		bytes.remove_prefix(static_cast<std::size_t>(count));
	}
	return true;
}

// The dated name of a damaged copy, from the local time: preferences.damaged-20250314-093015.
std::string DamagedName()
{
	const std::time_t now = std::time(nullptr);
	std::tm local{};
	::localtime_r(&now, &local);
	char stamp[32];
	std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
	return std::string(FileStore::kDamagedPrefix) + stamp;
}

// Copies a regular file's bytes to a new file, synced, for a disk without hard links.
bool CopyFile(const fs::path &from, const fs::path &to, std::string &reason)
{
	int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if(in < 0)
	{
		reason = Reason(errno);
		return false;
	}
	int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	bool ok = out >= 0;
	char buffer[65536];
	while(ok)
	{
		ssize_t count = ::read(in, buffer, sizeof(buffer));
		if(count == 0)
			break;
		if(count < 0 && errno == EINTR)
			continue;
		ok = count > 0
			 && WriteAll(
				 FileStore::SystemCalls(), out, std::string_view(buffer, static_cast<std::size_t>(count)));
	}
	ok = ok && ::fsync(out) == 0;
	if(!ok)
		reason = Reason(errno);
	if(out >= 0)
		::close(out);
	::close(in);
	if(!ok)
		::unlink(to.c_str());
	return ok;
}

FileStore::OpenResult Failure(std::string line)
{
	Log::Write(line);
	return {nullptr, std::move(line)};
}

}  // namespace

fs::path FileStore::DefaultDirectory()
{
	// Relative values are to be ignored, by the XDG rules.
	const char *dataHome = std::getenv("XDG_DATA_HOME");
	if(dataHome && dataHome[0] == '/')
		return fs::path(dataHome) / "gridiron";
	const char *home = std::getenv("HOME");
	if(!home || home[0] != '/')
	{
		const passwd *user = ::getpwuid(::getuid());
		home = user ? user->pw_dir : nullptr;
	}
	if(!home || home[0] != '/')
		return {};
	return fs::path(home) / ".local" / "share" / "gridiron";
}

FileStore::OpenResult FileStore::Open()
{
	return Open(DefaultDirectory());
}

FileStore::OpenResult FileStore::Open(const fs::path &directory, Durability durability)
{
	return Open(directory, durability, SystemCalls());
}

FileStore::OpenResult FileStore::Open(const fs::path &directory, Durability durability, SystemCalls calls)
{
	try
	{
		if(directory.empty())
			return Failure(
				"FileStore.Open() - no per-user data directory: neither XDG_DATA_HOME nor HOME names one.");
		std::string reason;
		if(!MakeDirectories(directory, reason))
		{
			// Nothing can be there to read, and nothing could be written: the game plays on
			// without saved data rather than not at all.
			Log::Write("FileStore.Open() - cannot create the directory " + directory.string() + ": " + reason
					   + "; nothing is read, and nothing will be saved.");
			std::unique_ptr<FileStore> store(new FileStore(
				directory, FileLock(directory / kLockFileName), Entries(), durability, std::move(calls)));
			store->readOnly = true;
			return {std::move(store), {}};
		}

		// A folder that cannot be written is read as it is; no lock is needed where nothing
		// is ever written, but one held by another copy still keeps this one out.
		const bool readOnly = IsReadOnlyFolder(directory);
		FileLock lock(directory / kLockFileName);
		if(lock.GetStatus() == FileLock::Status::HeldElsewhere)
			return Failure("FileStore.Open() - " + directory.string()
						   + " is in use by another running copy of the game.");
		if(!lock.IsHeld() && !readOnly)
			return Failure(
				"FileStore.Open() - cannot lock " + lock.File().string() + ": " + lock.Reason() + ".");

		fs::path file = directory / kFileName;
		std::string bytes;
		ParseResult parsed;
		bool damaged = false;
		switch(ReadStoreFile(file, bytes, reason))
		{
		case Found::Nothing:
			break;
		case Found::Unreadable:
			return Failure("FileStore.Open() - cannot read " + file.string() + ": " + reason + ".");
		case Found::NotAFile:
			damaged = true;
			Log::Write("FileStore.Open() - " + file.string() + " is not a regular file; it is not read.");
			break;
		case Found::TooLarge:
			damaged = true;
			Log::Write("FileStore.Open() - " + file.string() + " is larger than the "
					   + std::to_string(kMaxFileSize) + " bytes a store may hold; it is not read.");
			break;
		case Found::File:
			parsed = Parse(bytes);
			damaged = parsed.damaged;
			if(parsed.damaged)
				Log::Write("FileStore.Open() - " + file.string() + " is damaged; kept "
						   + std::to_string(parsed.entries.size()) + " readable entries.");
			break;
		}
		if(readOnly)
			Log::Write("FileStore.Open() - " + directory.string()
					   + " cannot be written: the saved data is read, and nothing will be saved.");
		std::unique_ptr<FileStore> store(new FileStore(
			directory, std::move(lock), std::move(parsed.entries), durability, std::move(calls)));
		store->readOnly = readOnly;
		store->damagedFound = damaged && !readOnly;
		return {std::move(store), {}};
	}
	catch(const std::exception &error)
	{
		return Failure(
			"FileStore.Open() - cannot open the store in " + directory.string() + ": " + error.what() + ".");
	}
}

std::string FileStore::Serialise(const Entries &entries)
{
	std::string out;
	// Kind, spaces, value, CRC and newline take at most 24 bytes besides the key.
	std::size_t size = kHeader.size() + 32;
	for(const auto &entry : entries)
		size += entry.first.size() + 24;
	out.reserve(size);
	out += kHeader;
	for(const auto &[key, value] : entries)
	{
		std::size_t lineStart = out.size();
		if(const int *number = std::get_if<int>(&value))
		{
			out += "i ";
			AppendEscapedKey(out, key);
			out += ' ';
			char digits[16];
			auto result = std::to_chars(digits, digits + sizeof(digits), *number);
			out.append(digits, result.ptr);
		}
		else
		{
			out += "f ";
			AppendEscapedKey(out, key);
			out += ' ';
			AppendHex8(out, std::bit_cast<std::uint32_t>(std::get<float>(value)));
		}
		std::uint32_t crc = Crc32(std::string_view(out).substr(lineStart));
		out += ' ';
		AppendHex8(out, crc);
		out += '\n';
	}
	out += kEndWord;
	out += std::to_string(entries.size());
	out += ' ';
	AppendHex8(out, Crc32(out));
	out += '\n';
	return out;
}

FileStore::ParseResult FileStore::Parse(std::string_view bytes)
{
	ParseResult result;
	std::size_t position = 0;
	std::size_t entryLines = 0;
	bool ended = false;
	// A damaged line is skipped so that the lines after it still load.
	if(bytes.substr(0, kHeader.size()) == kHeader)
		position = kHeader.size();
	else
	{
		result.damaged = true;
		std::size_t newline = bytes.find('\n');
		position = newline == std::string_view::npos ? bytes.size() : newline + 1;
	}
	while(position < bytes.size())
	{
		std::size_t newline = bytes.find('\n', position);
		if(newline == std::string_view::npos || ended)
		{
			result.damaged = true;
			break;
		}
		std::string_view line = bytes.substr(position, newline - position);
		if(line.substr(0, kEndWord.size()) == kEndWord)
		{
			ended = true;
			if(!ParseEndLine(bytes, position, line, entryLines))
				result.damaged = true;
		}
		else if(ParseEntryLine(line, result.entries))
			++entryLines;
		else
			result.damaged = true;
		position = newline + 1;
	}
	if(!ended)
		result.damaged = true;
	return result;
}

bool FileStore::WriteSnapshot(const Entries &snapshot)
{
	// Said once, when the store was opened.
	if(readOnly)
		return false;
	std::string bytes;
	try
	{
		bytes = Serialise(snapshot);
	}
	catch(const std::exception &error)
	{
		Log::Write("FileStore.Flush() - cannot build the snapshot: " + std::string(error.what())
				   + "; the previous file is kept.");
		return false;
	}
	if(damagedFound)
	{
		std::string reason;
		if(!KeepDamagedAside(reason))
		{
			Log::Write("FileStore.Flush() - cannot keep the damaged " + file.string() + " aside: " + reason
					   + "; it is not replaced.");
			return false;
		}
	}

	bool synced = durability == Durability::Synced;
	const char *failedStep = nullptr;
	int error = 0;
	auto fail = [&](const char *step) {
		failedStep = step;
		error = errno;
	};
	int fd = ::open(tempFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	if(fd < 0)
		fail("create");
	else
	{
		// A temporary file left by a kill may carry other bits, and the umask may take some.
		if(::fchmod(fd, 0600) != 0)
			fail("set the mode of");
		else if(!WriteAll(calls, fd, bytes))
			fail("write");
		else if(synced && calls.fsync(fd) != 0)
			fail("sync");
		if(::close(fd) != 0 && !failedStep)
			fail("close");
	}
	if(!failedStep && calls.rename(tempFile.c_str(), file.c_str()) != 0)
		fail("rename");
	if(failedStep)
	{
		::unlink(tempFile.c_str());
		Log::Write("FileStore.Flush() - cannot " + std::string(failedStep) + " " + tempFile.string() + ": "
				   + Reason(error) + "; the previous file is kept.");
		return false;
	}

	// Until the directory is synced the rename itself may not survive a power loss.
	if(synced)
	{
		int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		bool directorySynced = directoryFd >= 0 && calls.fsync(directoryFd) == 0;
		error = errno;
		if(directoryFd >= 0)
			::close(directoryFd);
		if(!directorySynced)
		{
			Log::Write("FileStore.Flush() - cannot sync the directory " + directory.string() + ": "
					   + Reason(error) + "; the new file may not survive a power loss.");
			return false;
		}
	}
	return true;
}

bool FileStore::KeepDamagedAside(std::string &reason)
{
	const std::string name = DamagedName();
	const fs::path aside = directory / name;
	// A copy of the same second is the same file found damaged again.
	::unlink(aside.c_str());
	// A second name for the damaged file, which the rename of the new one then leaves alone.
	if(calls.link(file.c_str(), aside.c_str()) != 0)
	{
		const int error = errno;
		struct stat info;
		if(error == ENOENT)
		{
			// Gone since the opening: nothing is left to keep.
			damagedFound = false;
			return true;
		}
		if(::lstat(file.c_str(), &info) != 0)
		{
			reason = Reason(errno);
			return false;
		}
		// A disk without hard links: a file is copied, anything else (a pipe, a device
		// node) holds no saved data and is moved.
		if(S_ISREG(info.st_mode) ? !CopyFile(file, aside, reason)
								 : calls.rename(file.c_str(), aside.c_str()) != 0)
		{
			if(reason.empty())
				reason = Reason(errno);
			return false;
		}
	}
	// Only the newest damaged copy stays.
	std::error_code ignored;
	for(const fs::directory_entry &entry : fs::directory_iterator(directory, ignored))
	{
		const std::string other = entry.path().filename().string();
		if(other != name && other.starts_with(kDamagedPrefix))
			fs::remove(entry.path(), ignored);
	}
	Log::Write("FileStore.Flush() - the damaged " + file.string() + " is kept as " + aside.string() + ".");
	damagedFound = false;
	return true;
}

FileStore::FileStore(
	fs::path directory, FileLock lock, Entries entries, Durability durability, SystemCalls calls)
	: PreferenceStore(std::move(entries))
	, directory(std::move(directory))
	, file(this->directory / kFileName)
	, tempFile(this->directory / kTempFileName)
	, lock(std::move(lock))
	, durability(durability)
	, calls(std::move(calls))
{}

}  // namespace engine
