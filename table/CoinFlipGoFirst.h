// CoinFlipGoFirst.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace gridiron {

// The winner of the coin toss (always the human when it is shown) chooses to move first now
// or in the second half, under the face of the coin as it fell. A button-closed dialog: it
// grows in and stays; a button sets the choice and then shrinks the dialog out on the match
// controller's object.
class CoinFlipGoFirst : public engine::Component {
public:
	enum class UserChoices { None = 0, FirstHalf = 1, SecondHalf = 2 };
	enum class CoinFlipResults { Heads = 0, Tails = 1 };

	// Showing (ends with the dialog on screen); coinFlipResult is true for tails.
	engine::Task<> ShowDialog(GameControl::Players teamChoosing, bool coinFlipResult);
	void firstHalfButtonPressed();
	void secondHalfButtonPressed();

	// In tutorial mode the match holds both choices while the dialog grows in and lets them go
	// in the frame lesson 2 opens, which then allows only the first-half one: a press in
	// between would make a choice the lesson is there to steer.
	void HoldChoices(bool held);
	// Hiding, started on the match controller's object.
	void HideDialog();
	engine::Task<> HideDialogRoutine();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Text> textArea;
	std::string headsTexture;  // picture keys of the coin's two faces
	std::string tailsTexture;
	engine::Ref<engine::RawImage> resultImage;
	engine::Ref<engine::Image> contentPanel;
};

}  // namespace gridiron
