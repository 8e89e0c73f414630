// GameControlRoad.cpp
// The road of one play up to its resolution: the card played, its preview and the offence's
// choice, the display before the next move, the clutch draw and the no-huddle repeat.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchCoach.h"
#include "match/MatchSeason.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/ClutchWarning.h"
#include "table/HandManager.h"
#include "table/NextPlayNotify.h"
#include "table/NoHuddleNotify.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/SoundAudio.h"
#include "table/TeamToPlayNotify.h"

#include <optional>
#include <utility>

namespace gridiron {

namespace {

using Log = engine::Log;

using Lesson = TutorialLesson;
using Step = TutorialStates;

// The lessons that may open once the play-resolution dialog is up, first due first: these
// three, then lesson 17 (its guard reads the match), then the rest, then the safeties lesson.
constexpr MatchTutorial::LessonHook kFirstPreviewLessons[] = {
	{Step::Section7_1, Lesson::Lesson7},
	{Step::Section12_1, Lesson::Lesson12},
	{Step::Section14_1, Lesson::Lesson14},
};
constexpr MatchTutorial::LessonHook kLastDriveLesson{Step::Section17_1, Lesson::Lesson17, Lesson::Lesson16};
constexpr MatchTutorial::LessonHook kLaterPreviewLessons[] = {
	{Step::Section19_1, Lesson::Lesson19, Lesson::Lesson18},
	{Step::Section23_1, Lesson::Lesson23, Lesson::Lesson22},
	{Step::Section25_1, Lesson::Lesson25, Lesson::Lesson24},
	{Step::Section26_1, Lesson::Lesson26, Lesson::Lesson25},
	{Step::Section28_1, Lesson::Lesson28, Lesson::Lesson27},
	{Step::Section30_1, Lesson::Lesson30, Lesson::Lesson29, 9},
	{Step::Section31_1, Lesson::Lesson31, Lesson::Lesson30},
	{Step::Section32_1, Lesson::Lesson32, Lesson::Lesson31, 23},
	{Step::Section34_1, Lesson::Lesson34, Lesson::Lesson33},
};
constexpr MatchTutorial::LessonHook kSafetyLesson{Step::Safeties_1, Lesson::LessonSafeties};

// The lessons that may open once the human has chosen an offensive audible.
constexpr MatchTutorial::LessonHook kAudibleLessons[] = {
	{Step::Section18_1, Lesson::Lesson18, Lesson::Lesson17},
	{Step::Section27_1, Lesson::Lesson27, Lesson::Lesson26},
};

}  // namespace

// The card leaves the hand before it reaches the pile. A refused card changes nothing: the method
// returns before it touches the hand.
engine::Task<> GameControl::PlayCardFromHand(DeckCard &playedCard)
{
	// playedCard refers to the card that DeleteCard below takes out of the hand, so its id is
	// copied first, and everything after the deletion works with the copy.
	const int cardId = playedCard.cardId;
	// In the tutorial's first half only the recommended card may be played.
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	constexpr TutorialHooks::BadPlay kMove = TutorialHooks::BadPlay::BadCardPlay;
	if(tutorial.Refuses(
		   kMove, activeTeam == Players::Player1 && !tutorial.FitsLessonPlan(kMove, cardId), half))
		co_return;
	tutorial.ClearCardPlayRecommendation();
	MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::CardDrop);
	co_await MatchTable::Hand(*this, activeTeam).DeleteCard(playedCard);
	if(gameState == GameStates::Overtime)
		co_await PlayCardInOvertime(cardId);
	else
		co_await PlayCard(cardId);
}

engine::Task<> GameControl::PlayCard(int playedCardId)
{
	Log::Write("Entering GameControl.PlayCard");
	// The card has to lie on the pile before the preview, which finds the defence's card by
	// reading the active team's pile.
	MatchTable::InPlay(*this, activeTeam).AddCard(playedCardId, true);
	if(soloMode == SoloMode::Season)
		MatchSeason::Of(this).StepAllGames();

	// A season continued from the end of this match sets the next one up inside this very
	// resolution; the computer must not then move in a match it was never asked to.
	const int matchesEnded = endOfGameProcessings;
	co_await PreviewAndResolvePlay();
	// PreviewAndResolvePlay raises endOfGameProcessings when a match ends. gameState alone cannot
	// show it here, because Setup for the next season game may already have put it back to Idle.
	if(endOfGameProcessings != matchesEnded)
		co_return;

	const bool phaseEndsTurn = gameState == GameStates::GameOver || gameState == GameStates::HalftimeDraft
							   || gameState == GameStates::Overtime;
	// Below this point the computer answers, so it is reached only with Player2 active, no audible
	// played and a phase that goes on.
	if(phaseEndsTurn || audibleOnPlay || activeTeam == Players::Player1)
		co_return;
	// These flags belong to the play just resolved; AdjustFieldPosition and Reset raise the first
	// three. They are cleared so that the computer's play does not start with the last one's
	// results.
	playScored = false;
	player1Resetted = false;
	player2Resetted = false;
	penaltyOnPlay = false;
	takeAKnee = false;
	co_await AIPlayCard(Players::Player2);
}

engine::Task<> GameControl::PreviewAndResolvePlay()
{
	Log::Write("Entering GameControl.PreviewAndResolvePlay()");
	const int offensiveCardId = MatchTable::TopInPlayCardId(*this, GetOffensiveTeam());
	const int defensiveCardId = DefensiveCardId();

	if(offensiveCardId == -1 || noHuddleDiscard)
	{
		Log::Write("GameControl.PreviewAndResolvePlay() - calling ResolvePlay() on offensive card play");
		co_await ResolvePlay();
		co_return;
	}

	ResolvePlayNotify &dialog = MatchTable::Require(resolvePlayNotify, "resolvePlayNotify");
	// The dialog asks the rule afresh each time it shows, before any lesson can switch it off.
	dialog.isOffensiveAudiblePossible = [this] { return IsOffensiveAudiblePossible(); };
	// The choices are held from before the dialog appears until ShowPreviewLesson has picked its
	// lesson. That method releases them whether or not a lesson is due, since the waits below need
	// a dialog the player can close.
	if(MatchTutorial::Of(this).IsTutorialEnabled())
		dialog.HoldChoices();
	co_await dialog.ShowDialog(offensiveCardId, defensiveCardId);
	co_await ShowPreviewLesson(offensiveCardId, defensiveCardId);

	if(gameType == GameType::SoloVsAI && activeTeam == Players::Player1)
	{
		co_await MatchTable::UntilHidden(dialog);
		if(IsOffensiveAudiblePossible())
		{
			const bool audibled = co_await PlayComputerOffensiveAudible(offensiveCardId, defensiveCardId);
			if(audibled)
				co_return;
		}
	}
	else
	{
		// Each round waits for the dialog to close. Any choice but the audible leaves the loop for
		// ResolvePlay, a played audible returns without it, and a cancelled one shows the dialog
		// again with the same two cards.
		for(;;)
		{
			co_await MatchTable::UntilHidden(dialog);
			if(dialog.userChoice != ResolvePlayNotify::UserChoices::OffensiveAudible)
			{
				Log::Write("GameControl.PreviewAndResolvePlay() - user chose to run the play");
				break;
			}
			co_await PrepareForOffensiveAudible(defensiveCardId);
			MatchTutorial &tutorial = MatchTutorial::Of(this);
			if(const std::optional<TutorialStates> lesson = tutorial.FirstDueLesson(kAudibleLessons))
				co_await tutorial.ShowScriptedAdvice(*lesson);
			// The wait ends as soon as gameState is no longer OffensiveAudible; audibleOnPlay then
			// tells a played audible from a cancelled one.
			co_await engine::Until([this] { return gameState != GameStates::OffensiveAudible; });
			if(audibleOnPlay)
			{
				Log::Write("GameControl.PreviewAndResolvePlay() - user chose to play an audible");
				co_return;
			}
			Log::Write("GameControl.PreviewAndResolvePlay() - user cancelled out of audible selection");
			co_await dialog.ShowDialog(offensiveCardId, defensiveCardId);
		}
	}

	Log::Write("GameControl.PreviewAndResolvePlay() - calling ResolvePlay() for normal play");
	co_await ResolvePlay();
	if(gameState == GameStates::GameOver)
	{
		++endOfGameProcessings;
		co_await DoEndOfGameProcessing();
	}
}

// At most one lesson opens: each group is tried only while none has been found, so the order of
// the tests is the priority. The safety test mirrors AdjustFieldPosition, where a position beyond
// 54 is a safety: at position 50 a loss of 5 gives 50 - (-5) = 55 and the lesson can open, while a
// loss of 4 gives 54 and it cannot.
engine::Task<> GameControl::ShowPreviewLesson(int offensiveCardId, int defensiveCardId)
{
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	std::optional<TutorialStates> lesson = tutorial.FirstDueLesson(kFirstPreviewLessons, offensiveCardId);
	// Lesson 17 comes on the human's last play of a drive while the computer defends.
	if(!lesson && tutorial.IsDue(kLastDriveLesson) && activeTeam == Players::Player2
		&& MatchTable::InPlay(*this, Players::Player1).GetCardCount() == 4)
		lesson = kLastDriveLesson.firstStep;
	if(!lesson)
		lesson = tutorial.FirstDueLesson(kLaterPreviewLessons, offensiveCardId);
	// The safeties lesson comes when the previewed play would end in a safety.
	if(!lesson && tutorial.IsDue(kSafetyLesson)
		&& OffencePosition() - MatchCoach::Of(this).TestMatchup(offensiveCardId, defensiveCardId).totalGain
			   >= 55)
		lesson = kSafetyLesson.firstStep;
	// A lesson opens in this same frame and takes the player's controls before any press.
	MatchTable::Require(resolvePlayNotify, "resolvePlayNotify").ReleaseChoices();
	if(lesson)
		co_await tutorial.ShowScriptedAdvice(*lesson);
}

// Sets the warnings afresh for the offence's top card, then shows the notices one after the other.
// It is more than a display: a clutch play draws an action card here, so another call can draw
// another card.
engine::Task<> GameControl::ShowPrePlayInfo()
{
	const int threat =
		gameState == GameStates::Overtime ? -1 : MatchTable::TopInPlayCardId(*this, GetOffensiveTeam());
	engine::SceneObject &passTooLong = MatchTable::Require(passTooLongWarning, "passTooLongWarning");
	ClutchWarning &badge = MatchTable::Require(clutchWarning, "clutchWarning");
	passTooLong.SetActive(false);
	badge.Hide();
	currCardClutchBonus = 0;

	if(threat != -1)
	{
		const OffensivePlay firstPlay = playerDictionary->GetOffensivePlays(threat).front();
		const bool tooLong = IsPassTooLong(firstPlay);
		passTooLong.SetActive(tooLong);
		// One badge serves both kinds of bonus, and a drawn clutch bonus comes before the play's
		// own extraYards. A pass that is too long shows no badge, though its clutch card is still
		// drawn and the bonus kept.
		bool badgeShown = false;
		if(firstPlay.offensivePlaySubType == OffensivePlay::OffensivePlaySubType::Clutch
			&& MatchTable::InPlay(*this, GetOffensiveTeam()).GetCardCount() >= 3)
		{
			co_await GetClutchBonus(threat, firstPlay, [this](int bonus) { currCardClutchBonus = bonus; });
			if(!tooLong)
			{
				badge.Show(currCardClutchBonus);
				badgeShown = true;
			}
		}
		if(!badgeShown && !tooLong && (DoesMojoApply(firstPlay) || DoesSpurApply(firstPlay)))
			badge.Show(firstPlay.extraYards);
	}

	// The answer is kept so that the hand is enabled again exactly when it was disabled, even if
	// the tutorial moves on while the notices are open.
	const bool handLocked = MatchTutorial::Of(this).LocksHandUnderPrePlayNotices();
	if(handLocked)
		MatchTable::Hand(*this, activeTeam).DisableMovement(false);
	if(gameState != GameStates::Overtime
		&& MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").cardId > 0)
	{
		NextPlayNotify &notice = MatchTable::Require(nextPlayNotify, "nextPlayNotify");
		co_await notice.ShowDialog();
		co_await MatchTable::UntilHidden(notice);
	}
	if(!IsSoloAIActive() && !IsNoHuddleOffense())
	{
		TeamToPlayNotify &notice = MatchTable::Require(teamToPlayNotify, "teamToPlayNotify");
		co_await notice.ShowDialog();
		co_await MatchTable::UntilHidden(notice);
	}
	if(handLocked)
		MatchTable::Hand(*this, activeTeam).EnableMovement();
}

// Draws one action card and passes its yards to the callback: run yards for a run, pass yards for
// a pass, 0 for any other type. The callback runs last, after the lesson, the draw and the dialog,
// so in ShowPrePlayInfo currCardClutchBonus stays 0 until then.
engine::Task<> GameControl::GetClutchBonus(
	int offensiveCardId, OffensivePlay offensivePlay, std::function<void(int)> callback)
{
	constexpr MatchTutorial::LessonHook kClutchLesson{
		Step::Section22_1, Lesson::Lesson22, Lesson::Lesson21B, 28};
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	if(tutorial.IsDue(kClutchLesson, offensiveCardId))
		co_await tutorial.ShowScriptedAdvice(kClutchLesson.firstStep);
	const int actionCardId = co_await DrawActionCard();
	int bonus = 0;
	if(offensivePlay.offensivePlayType == PlayerCard::PlayType::Run)
		bonus = actionCardDictionary->GetRunYards(actionCardId);
	else if(offensivePlay.offensivePlayType == PlayerCard::PlayType::Pass)
		bonus = actionCardDictionary->GetPassYards(actionCardId);
	co_await MatchTable::Require(clutchBonusYardageNotify, "clutchBonusYardageNotify")
		.ShowDialog(actionCardId, offensivePlay.offensivePlayType, offensivePlay.offensivePlayYardage, bonus,
			offensiveCardId);
	callback(bonus);
}

engine::Task<int> GameControl::DrawActionCard()
{
	ActionDeck &deck = MatchTable::Require(actionDeck, "actionDeck");
	// The id is read from the top of actionDeckDiscards, so the deal has to be awaited first;
	// before it ends, an older card may still be on top.
	co_await deck.DealToChildDeck(1, true, false, false);
	co_return MatchTable::Require(actionDeckDiscards, "actionDeckDiscards").GetTopCardId();
}

bool GameControl::IsNoHuddleOffense() const
{
	const int threat = MatchTable::TopInPlayCardId(*this, GetOffensiveTeam());
	if(threat == -1 || audibleOnPlay || noHuddleDiscard)
		return false;
	const OffensivePlay &firstPlay = playerDictionary->GetOffensivePlays(threat).front();
	if(firstPlay.offensivePlaySubType != OffensivePlay::OffensivePlaySubType::NoHuddle)
		return false;
	// In normal play one card on the active team's pile is enough. Overtime needs two, because
	// DefensiveCardId then answers with the card beneath the top one, and a single card has none
	// beneath it.
	const int needed = gameState == GameStates::Overtime ? 2 : 1;
	return MatchTable::InPlay(*this, activeTeam).GetCardCount() >= needed;
}

engine::Task<> GameControl::ProcessNoHuddleOffense()
{
	if(noHuddleDiscard || !IsNoHuddleOffense())
		co_return;
	NoHuddleNotify &notice = MatchTable::Require(noHuddleNotify, "noHuddleNotify");
	co_await notice.ShowDialog(GetOffensiveTeam());
	co_await MatchTable::UntilHidden(notice);
	Log::Write("GameControl.ProcessOffPlayNoHuddle() - No huddle flag enabled");
	noHuddleOffense = true;
	co_await PreviewAndResolvePlay();
}

void GameControl::SetActiveTableObjects(Players player)
{
	MatchTable::HandView(*this, player).SetActive(true);
	MatchTable::HandView(*this, OtherTeam(player)).SetActive(false);
	for(PlayerHand *pool : {draftPool1, draftPool2})
		if(pool)
			pool->SetActive(false);
	// The range test relies on the order of GameStates: each value from PregameDraftStage1 to
	// HalftimeDraft counts as drafting, so a state added between them would show a draft pool too.
	const int phase = static_cast<int>(gameState);
	const bool drafting = phase >= static_cast<int>(GameStates::PregameDraftStage1)
						  && phase <= static_cast<int>(GameStates::HalftimeDraft);
	if(drafting)
		if(PlayerHand *pool = GetDraftPool(player))
			pool->SetActive(true);
}

int GameControl::DefensiveCardId() const
{
	Deck &pile = MatchTable::InPlay(*this, activeTeam);
	if(gameState == GameStates::Overtime && IsNoHuddleOffense())
	{
		// With top index 1 the card at index 0 is the answer. With top index 0, under is -1 and
		// the result is -1, the same mark for "no card" that the preview tests for.
		const int under = pile.GetTopCardIdx() - 1;
		return under >= 0 ? pile.GetCardAt(under).cardId : -1;
	}
	return pile.GetTopCardId();
}

}  // namespace gridiron
