// ImGuiDevButtons.h
// The developer buttons as Dear ImGui widgets in the game's window; the first of an engine
// frame begins its ImGui frame. Outside an engine frame (before the first, or while the
// window is being closed) nothing is shown and nothing is pressed.
#pragma once

#include "engine/DevButtons.h"

namespace engine {

class ImGuiLayer;

class ImGuiDevButtons : public DevButtons {
public:
	explicit ImGuiDevButtons(ImGuiLayer &layer);

	// DevButtons.
	void BeginWindow(std::string_view title) override;
	void EndWindow() override;
	bool Button(std::string_view label) override;

	// Where windows first open: a row of columns from the top-left corner, in window points.
	static constexpr float kWindowMargin = 10.f;
	static constexpr float kWindowColumn = 240.f;

private:
	ImGuiLayer &layer;
	// Windows begun in the current ImGui frame, so that an EndWindow() never ends one the frame
	// does not hold.
	int openWindows = 0;
	// The ImGui frame being drawn and the windows begun in it so far.
	int frame = -1;
	int windowsThisFrame = 0;
};

}  // namespace engine
