// NoPenaltyNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class ActionCardDictionary;

// The notice that a penalty draw found none: the drawn action card marked, the scene's text
// sliding in, and the notice sliding out on its own; its OK button hides it at once.
class NoPenaltyNotify final : public engine::Component {
public:
	// Ends when the notice has slid out and is hidden.
	engine::Task<> ShowDialog(int actionCardId);
	// Bound to the OK button.
	void OKButtonPressed();

	engine::Ref<engine::Image> actionCardImage;
	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> textPanel;  // its text is scene content
	engine::Ref<engine::SceneObject> actionCardHighlighter;
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	float rotateDuration = 0.5f;
};

}  // namespace gridiron
