// BonusYardageNotify.cpp
#include "table/BonusYardageNotify.h"

#include "core/ActionCardDictionary.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"

#include <algorithm>

namespace gridiron {

namespace {

// Plays the bonus-yard notice as one coroutine. ShowDialog first sets colours, card pictures and
// texts and hides the parts that are revealed later, then awaits the slides and the fade of
// BonusYardageStages one after another. The static helpers work out the capped yards and the texts
// from their arguments alone. Panels and images come from the scene through the fields registered
// here; the two card dictionaries are not among them and, like gameControl, are used without a
// check, so they must be set before ShowDialog is called.
const engine::ComponentRegistry::Registration<BonusYardageNotify> kBonusYardageNotifyType(
	"BonusYardageNotify", [](auto &type) {
		type.Field("gameControl", &BonusYardageNotify::gameControl)
			.Field("actionCardImage", &BonusYardageNotify::actionCardImage)
			.Field("fieldPositionPanel", &BonusYardageNotify::fieldPositionPanel)
			.Field("playerPanel", &BonusYardageNotify::playerPanel)
			.Field("TDPanel", &BonusYardageNotify::TDPanel)
			.Field("resultImage", &BonusYardageNotify::resultImage)
			.Field("actionCardRunHighlighter", &BonusYardageNotify::actionCardRunHighlighter)
			.Field("actionCardPassHighlighter", &BonusYardageNotify::actionCardPassHighlighter)
			.Field("actionCardPanel", &BonusYardageNotify::actionCardPanel)
			.Field("playerCardPanel", &BonusYardageNotify::playerCardPanel)
			.Field("slideOutTime", &BonusYardageNotify::slideOutTime)
			.Field("pauseTime", &BonusYardageNotify::pauseTime)
			.Field("fadeOutDuration", &BonusYardageNotify::fadeOutDuration);
	});

}  // namespace

engine::Task<> BonusYardageNotify::ShowDialog(
	int actionCardId, int fieldPosition, PlayerCard::PlayType playType, int offensivePlayerId)
{
	using Stages = BonusYardageStages;
	// The coroutine is suspended many times below. After the first wait it reaches its fields
	// through self and its scene object through notice, both locals of its own frame.
	engine::Ref<BonusYardageNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());

	const engine::Color color = Stages::OffenceColor(*gameControl);
	Stages::SetPanelColor(fieldPositionPanel, color);
	Stages::SetPanelColor(playerPanel, color);
	Stages::SetPanelColor(TDPanel, color);

	if(actionCardImage)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	Stages::SetPanelText(fieldPositionPanel, GetFieldPositionString(fieldPosition));
	// Both card values are passed on, and the play type picks one. With 12 run yards from the 7
	// yard line a run gives 7, which is also the number in the player text.
	const int bonusYards = GetBonusYards(actionCardDictionary->GetRunYards(actionCardId),
		actionCardDictionary->GetPassYards(actionCardId), fieldPosition, playType);
	Stages::SetPanelText(playerPanel,
		GetPlayerString(playerCardDictionary->GetCardName(offensivePlayerId), playType, bonusYards));

	// The touchdown mark is kept as the scene has it but never shown: the scoreboard and the
	// score notice tell of the touchdown.
	if(TDPanel && TDPanel->GetParent())
		TDPanel->GetParent()->SetActive(false);
	// For a run or a pass the cap makes this true exactly when the bonus equals the distance left:
	// 12 run yards from the 7 are cut to 7, and 7 >= 7. With 5 run yards the label keeps its old
	// text.
	if(bonusYards >= fieldPosition)
		Stages::SetPanelText(TDPanel, "Touchdown!!!");

	if(resultImage)
		resultImage->sprite = playerCardDictionary->GetFace(offensivePlayerId);
	// The parts must be hidden before SlideNoticeIn switches the notice on, or they would be seen
	// at once instead of being revealed in turn. The player card is the exception: it is visible
	// from the start and rides in with the notice.
	Stages::SetShown(fieldPositionPanel, false);
	Stages::SetShown(playerPanel, false);
	Stages::SetShown(TDPanel, false);
	Stages::SetShown(actionCardPanel, false);
	Stages::SetShown(actionCardRunHighlighter, false);
	Stages::SetShown(actionCardPassHighlighter, false);
	Stages::SetShown(playerCardPanel, true);

	// These two times are fixed for the whole run before the first wait; fadeOutDuration is read
	// later, when the fade begins.
	const double pause = pauseTime;
	const double slide = slideOutTime;
	co_await Stages::SlideNoticeIn(notice);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->fieldPositionPanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	// The card has a longer way to go than a text panel, 1500 units against 340, and gets twice
	// the time: one second with the default slideOutTime of 0.5.
	co_await Stages::SlideInFromLeft(self->actionCardPanel, Stages::kCardSlide, 2. * slide);
	// The mark comes after the card has stopped, and the player's yards come after the mark, so
	// the value is pointed out before its result is told.
	co_await Stages::FadeHighlighter(
		self->actionCardRunHighlighter, self->actionCardPassHighlighter, playType, self->fadeOutDuration);
	co_await Stages::SlideInFromLeft(self->playerPanel, Stages::kPanelSlide, 2. * slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideNoticeOut(notice, self->gameControl);
}

// The upper bound is the distance left, but there is no lower one: a card value of -3 from the 20
// yard line stays -3.
int BonusYardageNotify::GetBonusYards(
	int runYards, int passYards, int fieldPosition, PlayerCard::PlayType playType)
{
	if(playType == PlayerCard::PlayType::Run)
		return std::min(runYards, fieldPosition);
	if(playType == PlayerCard::PlayType::Pass)
		return std::min(passYards, fieldPosition);
	// A play type other than run or pass earns no bonus, whatever the card says.
	return 0;
}

std::string BonusYardageNotify::GetFieldPositionString(int fieldPosition)
{
	return "From the " + std::to_string(fieldPosition) + " yard line.";
}

std::string BonusYardageNotify::GetPlayerString(
	const std::string &cardName, PlayerCard::PlayType playType, int bonusYards)
{
	// For other play types the text stays the card name and a space, without a line break.
	std::string text = cardName + " ";
	if(playType == PlayerCard::PlayType::Run)
		text += std::to_string(bonusYards) + " extra yards on the run.\n";
	else if(playType == PlayerCard::PlayType::Pass)
		text += std::to_string(bonusYards) + " yards after catch.\n";
	return text;
}

}  // namespace gridiron
