// TutorialCardPlayNotify.cpp
#include "tutorial/TutorialCardPlayNotify.h"

#include "core/DeckCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <algorithm>
#include <cctype>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<TutorialCardPlayNotify> kTutorialCardPlayNotifyType(
	"TutorialCardPlayNotify", [](auto &type) {
		type.Field("textArea", &TutorialCardPlayNotify::textArea)
			.Field("gameControl", &TutorialCardPlayNotify::gameControl);
	});

}  // namespace

std::string TutorialCardPlayNotify::Text(AIPlay::AIPlayTypes type, const std::string &cardName)
{
	std::string name = cardName;
	std::transform(name.begin(), name.end(), name.begin(),
		[](unsigned char c) { return static_cast<char>(std::toupper(c)); });
	switch(type)
	{
	case AIPlay::AIPlayTypes::NormalPlay:
		return "I recommend playing " + name;
	case AIPlay::AIPlayTypes::DiscardForAudibleFromDeck:
		return "I recommend discarding " + name + " for an audible from our deck.";
	case AIPlay::AIPlayTypes::DiscardForSavedAudible:
		return "I recommend discarding " + name + " for our saved audible.";
	}
	return "";
}

void TutorialCardPlayNotify::ShowDialog(const AIPlay &aiPlay)
{
	SetDialogText(aiPlay);
	GetObject().SetActive(true);
}

void TutorialCardPlayNotify::SetDialogText(const AIPlay &aiPlay)
{
	const PlayerCardDictionary *cards =
		playerDictionary ? playerDictionary : (gameControl ? gameControl->playerDictionary : nullptr);
	const std::string name = cards && aiPlay.cardToPlay ? cards->GetCardName(aiPlay.cardToPlay->cardId) : "";
	if(engine::Text *label = textArea.Get())
		label->text = Text(aiPlay.aiPlayType, name);
}

}  // namespace gridiron
