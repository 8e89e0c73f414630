// SceneLoaderDocument.h
// A scene file parsed into JSON together with the line of every value, keyed by the
// value's JSON pointer, so that problems found long after parsing (an unresolved path, an
// unknown field) can still name their line. Keys given twice in one object are noted: the
// later value is kept, and the loader reports the repetition.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneLoaderDocument {
public:
	// Throws SceneError, with the line, when the text is not JSON.
	SceneLoaderDocument(std::string_view text, std::string file, const std::string &sceneName);
	~SceneLoaderDocument();
	SceneLoaderDocument(const SceneLoaderDocument &) = delete;
	SceneLoaderDocument &operator=(const SceneLoaderDocument &) = delete;

	const nlohmann::json &Root() const { return *root; }
	const std::string &File() const { return file; }
	// The line on which the value at the pointer ends; 0 when no value has that pointer.
	int LineOf(const std::string &pointer) const;
	// The pointers of values whose key their object had already.
	const std::vector<std::string> &DuplicateKeys() const { return duplicateKeys; }

private:
	std::string file;
	std::unique_ptr<nlohmann::json> root;
	std::unordered_map<std::string, int> lines;
	std::vector<std::string> duplicateKeys;
};

}  // namespace engine
