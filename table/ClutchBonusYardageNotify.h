// ClutchBonusYardageNotify.h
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

// The notice of a Clutch play's bonus: the play's own yards and the extra yards that the drawn
// action card adds for Clutch. Same staged pattern as the mismatch bonus notice, with a title.
class ClutchBonusYardageNotify final : public engine::Component {
public:
	// The whole notice; ends when it has slid out.
	engine::Task<> ShowDialog(int actionCardId, PlayerCard::PlayType playType, int baseYards,
		int clutchBonusYards, int offensivePlayerId);

	// The texts of the set-up.
	static std::string GetPlayerYardsString(
		const std::string &cardName, int baseYards, PlayerCard::PlayType playType);
	static std::string GetClutchBonusString(int clutchBonusYards);

	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Image> actionCardImage;
	engine::Ref<engine::SceneObject> titlePanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> playerYardsPanel;
	engine::Ref<engine::SceneObject> clutchBonusPanel;
	engine::Ref<engine::Image> playerImage;
	engine::Ref<engine::SceneObject> actionCardPanel;
	engine::Ref<engine::SceneObject> playerCardPanel;
	engine::Ref<engine::Image> actionCardRunHighlighter;
	engine::Ref<engine::Image> actionCardPassHighlighter;
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
};

}  // namespace gridiron
