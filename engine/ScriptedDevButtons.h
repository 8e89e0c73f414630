// ScriptedDevButtons.h
// The headless developer buttons: a queue of labels to "press". Button(label) answers true
// when the label is at the front of the queue, and takes it off, so a script presses its
// buttons in order and a label that the screen does not offer holds the rest back (tests
// see that in Pending()). Windows only check that they are balanced.
#pragma once

#include "engine/DevButtons.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class ScriptedDevButtons : public DevButtons {
public:
	ScriptedDevButtons() = default;
	ScriptedDevButtons(std::initializer_list<std::string> presses);

	// The script.
	void Press(std::string label);
	int Pending() const { return static_cast<int>(presses.size()); }

	// DevButtons. EndWindow() without a BeginWindow() throws std::logic_error.
	void BeginWindow(std::string_view title) override;
	void EndWindow() override;
	bool Button(std::string_view label) override;

private:
	std::deque<std::string> presses;
	int openWindows = 0;
};

}  // namespace engine
