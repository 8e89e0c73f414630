// ScriptedDevButtons.cpp
#include "engine/ScriptedDevButtons.h"

#include <stdexcept>
#include <utility>

namespace engine {

// Replays queued presses against the labels asked for, comparing only the front entry, and keeps a
// separate count of open windows.
ScriptedDevButtons::ScriptedDevButtons(std::initializer_list<std::string> presses)
	: presses(presses)
{}

void ScriptedDevButtons::Press(std::string label)
{
	presses.push_back(std::move(label));
}

void ScriptedDevButtons::BeginWindow(std::string_view)
{
	++openWindows;
}

void ScriptedDevButtons::EndWindow()
{
	if(openWindows == 0)
		throw std::logic_error("ScriptedDevButtons.EndWindow() - no window is open");
	--openWindows;
}

bool ScriptedDevButtons::Button(std::string_view label)
{
	// With A and B queued, asking for B answers false until A has been asked for.
	if(presses.empty() || presses.front() != label)
		return false;
	presses.pop_front();
	return true;
}

}  // namespace engine
