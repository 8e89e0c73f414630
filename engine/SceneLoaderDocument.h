// SceneLoaderDocument.h
// A scene file parsed into JSON, with its text kept so that problems found long after parsing
// (an unresolved path, an unknown field) can still name their line: the lines are found by
// reading the text again, only when a message needs them, so a file that loads pays nothing
// for them. Keys given twice in one object are noted: the later value is kept, and the loader
// reports the repetition.
//
// Values may nest kMaxDepth levels deep (objects and lists together); deeper text is refused
// with the line where the limit was passed. The parse keeps one frame per open level and no
// text per value, so its memory grows with the size of the file alone.
//
// Shared() and SharedFile() keep every parsed file for the life of the process, keyed by its
// name and checked against its text or, for a file on disk, against the file itself (the
// same file, unchanged since: its inode, size and modification time), so that loading a scene
// a second time reads no JSON and, from disk, not even the file; KeepParsed(false) turns that
// off for a process that would rather have the memory.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLoaderDocument {
public:
	static constexpr int kMaxDepth = 256;

	// Throws SceneError, with the line, when the text is not JSON, nests too deep or does not
	// fit in memory.
	SceneLoaderDocument(std::string_view text, std::string file, const std::string &sceneName);
	~SceneLoaderDocument();
	SceneLoaderDocument(const SceneLoaderDocument &) = delete;
	SceneLoaderDocument &operator=(const SceneLoaderDocument &) = delete;

	// The parsed document of this text under this file name: the one parsed before when the
	// file's text is unchanged, else a new one, kept in its place. Throws as the constructor.
	static std::shared_ptr<const SceneLoaderDocument> Shared(
		std::string_view text, const std::string &file, const std::string &sceneName);
	// The parsed document of the file at the path; nullptr when it cannot be read, is no
	// regular file (a pipe would never end) or does not fit in memory.
	static std::shared_ptr<const SceneLoaderDocument> SharedFile(
		const std::filesystem::path &path, const std::string &sceneName);
	// Whether the two above keep what they parse (they do until told not to). A process that
	// loads a scene seldom, such as the window game, gives each parse back once its scene is
	// built; turning keeping off drops what was kept.
	static void KeepParsed(bool keep);

	const nlohmann::json &Root() const { return *root; }
	const std::string &File() const { return file; }
	const std::string &Text() const { return text; }
	// The line on which the value at each pointer starts (a container: its opening bracket;
	// a repeated key: its last value); 0 for a pointer that no value has. One reading of
	// the text serves them all.
	std::vector<int> LinesOf(const std::vector<std::string> &pointers) const;
	int LineOf(const std::string &pointer) const;
	// The pointers of values whose key their object had already.
	const std::vector<std::string> &DuplicateKeys() const { return duplicateKeys; }

private:
	std::string file;
	std::string text;
	std::unique_ptr<nlohmann::json> root;
	std::vector<std::string> duplicateKeys;
};

}  // namespace engine
