// ClutchBonusYardageNotify.cpp
#include "table/ClutchBonusYardageNotify.h"

#include "core/ActionCardDictionary.h"
#include "core/CardContentNames.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"

namespace gridiron {

namespace {

// Plays a bonus notice as one coroutine: it colours and fills the panels, hides those that come
// later, then brings them in one after another and slides the whole notice out. The drawing and
// motion steps come from BonusYardageStages, and two static functions build the texts. Both
// dictionaries are absent from the registered fields, so code must set them before ShowDialog uses
// them.
const engine::ComponentRegistry::Registration<ClutchBonusYardageNotify> kClutchBonusYardageNotifyType(
	"ClutchBonusYardageNotify", [](auto &type) {
		type.Field("gameControl", &ClutchBonusYardageNotify::gameControl)
			.Field("actionCardImage", &ClutchBonusYardageNotify::actionCardImage)
			.Field("titlePanel", &ClutchBonusYardageNotify::titlePanel)
			.Field("playerYardsPanel", &ClutchBonusYardageNotify::playerYardsPanel)
			.Field("clutchBonusPanel", &ClutchBonusYardageNotify::clutchBonusPanel)
			.Field("playerImage", &ClutchBonusYardageNotify::playerImage)
			.Field("actionCardPanel", &ClutchBonusYardageNotify::actionCardPanel)
			.Field("playerCardPanel", &ClutchBonusYardageNotify::playerCardPanel)
			.Field("actionCardRunHighlighter", &ClutchBonusYardageNotify::actionCardRunHighlighter)
			.Field("actionCardPassHighlighter", &ClutchBonusYardageNotify::actionCardPassHighlighter)
			.Field("slideOutTime", &ClutchBonusYardageNotify::slideOutTime)
			.Field("pauseTime", &ClutchBonusYardageNotify::pauseTime)
			.Field("fadeOutDuration", &ClutchBonusYardageNotify::fadeOutDuration);
	});

}  // namespace

engine::Task<> ClutchBonusYardageNotify::ShowDialog(int actionCardId, PlayerCard::PlayType playType,
	int baseYards, int clutchBonusYards, int offensivePlayerId)
{
	using Stages = BonusYardageStages;
	engine::Ref<ClutchBonusYardageNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());

	// One colour, taken from the offence, is shared by the three text panels, so it has to be read
	// for each showing.
	const engine::Color color = Stages::OffenceColor(*gameControl);
	Stages::SetPanelColor(titlePanel, color);
	Stages::SetPanelColor(playerYardsPanel, color);
	Stages::SetPanelColor(clutchBonusPanel, color);

	// The card pictures are optional, and a missing image only skips its own sprite. The player's
	// name is looked up in either case.
	if(actionCardImage)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	Stages::SetPanelText(playerYardsPanel,
		GetPlayerYardsString(playerCardDictionary->GetCardName(offensivePlayerId), baseYards, playType));
	Stages::SetPanelText(clutchBonusPanel, GetClutchBonusString(clutchBonusYards));
	if(playerImage)
		playerImage->sprite = playerCardDictionary->GetFace(offensivePlayerId);

	// Everything but the player card is hidden before the notice slides in, so panels left on by
	// an earlier showing cannot give the bonus away before their turn.
	Stages::SetShown(titlePanel, false);
	Stages::SetShown(playerYardsPanel, false);
	Stages::SetShown(clutchBonusPanel, false);
	Stages::SetShown(actionCardPanel, false);
	Stages::SetShown(actionCardRunHighlighter, false);
	Stages::SetShown(actionCardPassHighlighter, false);
	Stages::SetShown(playerCardPanel, true);

	// Both times are copied before the first wait, so a change to these fields during the showing
	// does not alter its pace. The fade time is read only when its step is reached.
	const double pause = pauseTime;
	const double slide = slideOutTime;
	// Each step ends before the next begins, which keeps the order title, player's yards, action
	// card, highlighter, bonus. With the default 0.5, the action card and the bonus get a slide
	// time of 1.0 against 0.5 for the first two panels, and the four pauses add 2 seconds.
	co_await Stages::SlideNoticeIn(notice);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->titlePanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->playerYardsPanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->actionCardPanel, Stages::kCardSlide, 2. * slide);
	co_await Stages::FadeHighlighter(
		self->actionCardRunHighlighter, self->actionCardPassHighlighter, playType, self->fadeOutDuration);
	co_await Stages::SlideInFromLeft(self->clutchBonusPanel, Stages::kPanelSlide, 2. * slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideNoticeOut(notice, self->gameControl);
}

// A card named "Runner" with 12 yards gives "Runner 12 yard " followed by the content name of the
// play type.
std::string ClutchBonusYardageNotify::GetPlayerYardsString(
	const std::string &cardName, int baseYards, PlayerCard::PlayType playType)
{
	return cardName + " " + std::to_string(baseYards) + " yard "
		   + std::string(CardContentNames::Name(playType));
}

std::string ClutchBonusYardageNotify::GetClutchBonusString(int clutchBonusYards)
{
	return std::to_string(clutchBonusYards) + " extra yards for Clutch";
}

}  // namespace gridiron
