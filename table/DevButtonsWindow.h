// DevButtonsWindow.h
#pragma once

#include "engine/DevButtons.h"

#include <string_view>

namespace gridiron {

// One window of developer buttons for one frame: opened on construction, closed on
// destruction, so that a button whose action throws still leaves the window balanced.
class DevButtonsWindow {
public:
	DevButtonsWindow(engine::DevButtons &buttons, std::string_view title)
		: buttons(buttons)
	{
		buttons.BeginWindow(title);
	}
	~DevButtonsWindow() { buttons.EndWindow(); }
	DevButtonsWindow(const DevButtonsWindow &) = delete;
	DevButtonsWindow &operator=(const DevButtonsWindow &) = delete;

	bool Button(std::string_view label) { return buttons.Button(label); }

private:
	engine::DevButtons &buttons;
};

}  // namespace gridiron
