// FieldGoalResultNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class ActionCardDictionary;
class PlayerCardDictionary;

// The notice of every kick, the offence's and the defence's: distance and target, the kicker
// turning over, the needed draw with its chance, the action card drawn and the result. A good
// kick's points are added from inside the notice, before it slides out; it has no button.
class FieldGoalResultNotify final : public engine::Component {
public:
	// The result picture's choice: good, else blocked, else missed.
	enum class Result { Good, Blocked, Missed };
	static Result GetResult(bool fgGood, bool fgBlocked);

	// The whole notice; ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players team, int offensivePlayerId, int actionCardId, bool fgGood,
		bool fgBlocked, float chanceOfSuccess, int cardDrawTarget, int fieldPosition, int target);

	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Image> actionCardImage;
	engine::Ref<engine::Image> playerCardImage;
	engine::Ref<engine::Image> resultImage;
	std::string fgGoodImage;  // the three result pictures
	std::string fgMissedImage;
	std::string fgBlockedImage;
	engine::Ref<engine::SceneObject> distancePanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> kickingPlayerPanel;
	engine::Ref<engine::SceneObject> requiredValuePanel;
	engine::Ref<engine::SceneObject> actionCardPanel;
	engine::Ref<engine::SceneObject> playerCardPanel;
	engine::Ref<engine::SceneObject> resultPanel;  // a group that fades in
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	float rotateDuration = 0.5f;
	engine::Ref<engine::SceneObject> playerCardHighlighter;
	engine::Ref<engine::SceneObject> actionCardHighlighter;
};

}  // namespace gridiron
