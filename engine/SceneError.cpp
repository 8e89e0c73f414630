// SceneError.cpp
#include "engine/SceneError.h"

#include <utility>

namespace engine {

// Turns a list of loading problems into one message: Text formats a single problem, and Compose
// puts them under a header with their count.
std::string SceneError::Problem::Text() const
{
	std::string text = file;
	if(line > 0)
		text += ":" + std::to_string(line);
	else if(!pointer.empty())
		text += " at " + pointer;
	text += ": ";
	if(!objectPath.empty())
		text += "object \"" + objectPath + "\": ";
	return text + message;
}

SceneError::SceneError(std::string sceneName, std::vector<Problem> problems)
	: std::runtime_error(Compose(sceneName, problems))
	, sceneName(std::move(sceneName))
	, problems(std::move(problems))
{}

std::string SceneError::Compose(const std::string &sceneName, const std::vector<Problem> &problems)
{
	std::string text = "scene \"" + sceneName + "\" has " + std::to_string(problems.size())
					   + (problems.size() == 1 ? " problem:" : " problems:");
	for(const Problem &problem : problems)
		text += "\n  " + problem.Text();
	return text;
}

}  // namespace engine
