// TutorialCardPlayNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "match/AIPlay.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;

// The coach's recommendation of a card, named in a notice that lets the cards be dragged
// while it shows.
class TutorialCardPlayNotify : public engine::Component {
public:
	// The notice's words for a recommendation of the named card.
	static std::string Text(AIPlay::AIPlayTypes type, const std::string &cardName);

	void ShowDialog(const AIPlay &aiPlay);
	void SetDialogText(const AIPlay &aiPlay);

	engine::Ref<engine::Text> textArea;
	engine::Ref<GameControl> gameControl;
	const PlayerCardDictionary *playerDictionary = nullptr;  // the match controller's when unset
};

}  // namespace gridiron
