// ButtonLabel.cpp
#include "shell/ButtonLabel.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace gridiron {

// Finds a button's label anew on each call, then reads, writes or fades it; no label is cached, so
// callers can pass any button at any time.
engine::Text *ButtonLabel::Of(const engine::Button &button)
{
	return button.GetObject().GetComponentInChildren<engine::Text>(true);
}

std::string ButtonLabel::Read(const engine::Button &button)
{
	const engine::Text *label = Of(button);
	return label ? label->text : std::string();
}

void ButtonLabel::Write(const engine::Button &button, const std::string &text)
{
	if(engine::Text *label = Of(button))
		label->text = text;
}

void ButtonLabel::SetUsable(engine::Button &button, bool usable)
{
	// Set before the label is looked up, so a button without one is still locked or released.
	button.interactable = usable;
	if(engine::Text *label = Of(button))
		label->SetColorAlpha(usable ? 1.f : kUnusableAlpha);
}

}  // namespace gridiron
