// CoinFlipAIWin.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace gridiron {

// Tells the human that the computer won the coin toss and will move first in the second half,
// under the face of the coin as it fell, on a panel in the computer's colour. It grows in and
// stays until its OK button shrinks it out on the match controller's object.
class CoinFlipAIWin : public engine::Component {
public:
	// Showing (ends with the notice on screen); coinFlipResult is true for tails.
	engine::Task<> ShowDialog(bool coinFlipResult);
	void OKButtonPressed();

	// Hiding, started on the match controller's object.
	void HideDialog();
	engine::Task<> HideDialogRoutine();

	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Text> textArea;
	std::string headsTexture;  // picture keys of the coin's two faces
	std::string tailsTexture;
	engine::Ref<engine::RawImage> resultImage;
};

}  // namespace gridiron
