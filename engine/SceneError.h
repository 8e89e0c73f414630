// SceneError.h
// Thrown when a scene file cannot be made into a scene. It carries every problem the loader
// found, not just the first, each with its file, line, JSON pointer and the path of the
// object concerned; what() lists them all, one per line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class SceneError : public std::runtime_error {
public:
	struct Problem {
		std::string file;
		int line = 0;            // 0 when not known
		std::string pointer;     // the JSON pointer of the value concerned
		std::string objectPath;  // e.g. "/Table/Deck"; empty when no object is concerned
		std::string message;

		// "scenes/X.json:12: object \"/Table/Deck\": message"; the pointer stands in for an
		// unknown line.
		std::string Text() const;
	};

	SceneError(std::string sceneName, std::vector<Problem> problems);

	const std::string &SceneName() const { return sceneName; }
	const std::vector<Problem> &Problems() const { return problems; }

private:
	static std::string Compose(const std::string &sceneName, const std::vector<Problem> &problems);

	std::string sceneName;
	std::vector<Problem> problems;
};

}  // namespace engine
