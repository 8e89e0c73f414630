// BonusYardageNotify.h
#pragma once

#include "core/PlayerCard.h"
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
class GameControl;
class PlayerCardDictionary;

// The notice of the bonus yards that the offence draws after a mismatch: from which yard line
// the play starts, the action card drawn with its run or pass value marked, and the extra yards
// of the ball carrier, capped at the yards left to the goal line. It slides in, reveals its
// panels one by one, pauses and slides out; the match controller computes every number.
class BonusYardageNotify final : public engine::Component {
public:
	// The whole notice; ends when it has slid out.
	engine::Task<> ShowDialog(
		int actionCardId, int fieldPosition, PlayerCard::PlayType playType, int offensivePlayerId);

	// The capped bonus and the texts of the set-up.
	static int GetBonusYards(int runYards, int passYards, int fieldPosition, PlayerCard::PlayType playType);
	static std::string GetFieldPositionString(int fieldPosition);
	static std::string GetPlayerString(
		const std::string &cardName, PlayerCard::PlayType playType, int bonusYards);

	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Image> actionCardImage;
	engine::Ref<engine::SceneObject> fieldPositionPanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> playerPanel;
	engine::Ref<engine::SceneObject> TDPanel;  // inside a holder that stays hidden
	engine::Ref<engine::Image> resultImage;
	engine::Ref<engine::Image> actionCardRunHighlighter;
	engine::Ref<engine::Image> actionCardPassHighlighter;
	engine::Ref<engine::SceneObject> actionCardPanel;
	engine::Ref<engine::SceneObject> playerCardPanel;
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
};

}  // namespace gridiron
