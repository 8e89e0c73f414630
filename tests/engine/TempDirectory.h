// TempDirectory.h
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::test {

// A fresh directory of its own under the temporary folder, for a test that writes files;
// removed with everything in it when the holder goes, its owner's rights given back first
// for tests that take them away. A forked child must leave through _exit, or it removes the
// parent's directory too.
class TempDirectory {
public:
	// The directory's name is the prefix and a random ending.
	explicit TempDirectory(const std::string &prefix)
	{
		std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
		if(!::mkdtemp(pattern.data()))
			throw std::runtime_error("mkdtemp failed for " + pattern);
		path = pattern;
	}
	~TempDirectory()
	{
		std::error_code ignored;
		std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
		std::filesystem::remove_all(path, ignored);
	}
	TempDirectory(const TempDirectory &) = delete;
	TempDirectory &operator=(const TempDirectory &) = delete;

	const std::filesystem::path &Path() const { return path; }

private:
	std::filesystem::path path;
};

}  // namespace engine::test
