// ButtonLabel.h
#pragma once

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gridiron {

// The text a menu button shows: the first label on its object or below it. The menus keep
// their choices in these labels (a toggle reads its own label to know its state), so a button
// without one reads as empty and ignores what is written to it. A button that cannot be
// pressed shows it by a faded label.
class ButtonLabel {
public:
	static constexpr float kUnusableAlpha = 0.4f;

	static engine::Text *Of(const engine::Button &button);
	static std::string Read(const engine::Button &button);
	static void Write(const engine::Button &button, const std::string &text);
	static void SetUsable(engine::Button &button, bool usable);
};

}  // namespace gridiron
