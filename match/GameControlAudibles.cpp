// GameControlAudibles.cpp
// The saved audible and the defensive audible: saving or refusing the saved audible with its
// replacement card, the discard that opens a defensive audible and the card that ends it (also
// the last play of a half), the count of audibles, the two rules of when an audible may be
// called, and the computer's own saving phase.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/DefensivePlay.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/CoachUnderTest.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/AudibleNotify.h"
#include "table/AudiblePrompt.h"
#include "table/AudibleSavedNotify.h"
#include "table/EndAudibleSavePhaseDialog.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

namespace gridiron {

namespace {

using Log = engine::Log;
using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using SubType = DefensivePlay::DefensivePlaySubType;

// The limit for each team. A count of 3 refuses a further audible in both rules below, and the
// scoreboard shows 3 minus the count.
constexpr int kAudiblesPerHalf = 3;

}  // namespace

// Must be asked while the defending team is active, because the active team's top card is read as
// the defensive one. The tests of counts and state come first, the comparison of the two cards
// last.
bool GameControl::IsOffensiveAudiblePossible() const
{
	const Players offence = GetOffensiveTeam();
	if(GetAudibleCount(offence) >= kAudiblesPerHalf || audibleOnPlay)
		return false;
	if(gameType == GameType::StandardSolo && activeTeam == Players::Player1)
		return false;
	if(gameState == GameStates::Overtime || noHuddleOffense)
		return false;

	const int defensiveCardId = MatchTable::TopInPlayCardId(*this, activeTeam);
	const int offensiveCardId = MatchTable::TopInPlayCardId(*this, offence);
	// Without both cards there is no play to replace.
	if(defensiveCardId == -1 || offensiveCardId == -1)
		return false;
	// A defence sure to score or to stop the play (a full match of every sector with a
	// scoring subtype) cannot be answered with an audible.
	if(!PlayMismatch(offensiveCardId, defensiveCardId)
		&& CheckIfAllHelmetsFootballsMatch(offensiveCardId, defensiveCardId))
	{
		const SubType subType = MatchTable::Require(playerDictionary, "playerDictionary")
									.GetDefensivePlays(defensiveCardId)
									.defensivePlaySubType;
		// These four subtypes rule out the audible whatever the score. Pick6 and Scoop6 do so only
		// while the defence trails, and any other subtype leaves it possible even on a full match.
		const bool alwaysScores = subType == SubType::Pick6AI || subType == SubType::Scoop6AI
								  || subType == SubType::PickFG || subType == SubType::ScoopFG;
		const bool scoresWhileTrailing =
			(subType == SubType::Pick6 || subType == SubType::Scoop6) && DefenceTrails();
		if(alwaysScores || scoresWhileTrailing)
			return false;
	}
	return true;
}

// Here the active team is the one that would call the audible. Unlike the offensive rule, this one
// looks neither at audibleOnPlay nor at the cards themselves.
bool GameControl::IsDefensiveAudiblePossible() const
{
	if(GetAudibleCount(activeTeam) >= kAudiblesPerHalf)
		return false;
	// One card in either row is enough; a missing row counts as empty.
	const bool threat = (player1InPlay && player1InPlay->GetCardCount() > 0)
						|| (player2InPlay && player2InPlay->GetCardCount() > 0);
	if(!threat)
		return false;
	if(gameType == GameType::StandardSolo && activeTeam != Players::Player1)
		return false;
	return gameState != GameStates::Overtime;
}

// Moves the card from the hand to the saved row, deals one card in its place and then advances the
// saving phase. The order matters: the new state is set last, after the notices and panels have
// closed.
engine::Task<> GameControl::SaveAudibleCard(DeckCard &audibleCard, Players player)
{
	Log::Write("Entering GameControl.SaveAudibleCard");
	// Copied first, because the card is deleted from the hand before the row receives it by id.
	const int cardId = audibleCard.cardId;
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	const bool notTheLessonsCard = !tutorial.FitsLessonPlan(TutorialHooks::BadPlay::BadAudibleSave, cardId);
	// Only an active Player1 with a card outside the lesson plan is reported as a bad save. A
	// refusal returns before anything is changed, so the phase stays open for another choice.
	if(tutorial.Refuses(
		   TutorialHooks::BadPlay::BadAudibleSave, activeTeam == Players::Player1 && notTheLessonsCard, half))
		co_return;

	PlayerHand &hand = MatchTable::Hand(*this, player);
	if(engine::SceneObject *target = hand.saveAudibleTarget.Get())
		target->SetActive(false);
	if(audiblePrompt)
		audiblePrompt->HideDialog();
	MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::CardDrop);
	co_await hand.DeleteCard(audibleCard);
	co_await MatchTable::Require(GetSavedAudible(player), "saved-audible row").AddCard(cardId, false, true);

	AudibleSavedNotify &savedNotice = MatchTable::Require(savedAudibleNotify, "savedAudibleNotify");
	co_await savedNotice.ShowDialog(GetTeam(player));
	HandManager &view = MatchTable::HandView(*this, player);
	view.ViewHandButtonPressed();
	hand.Swipe();
	// The computer's replacement is dealt with the first flag following aiTesting, where a human's
	// has it true.
	const bool computer = IsSoloAIActive();
	co_await MatchTable::TeamDeck(*this, player)
		.DealToChildDeck(1, computer ? aiTesting : true, !computer, false);
	co_await savedNotice.CloseDialog();
	if(half == 1 && player == Players::Player1)
		co_await tutorial.ShowScriptedAdvice(TutorialStates::Section5_1);

	if(!IsSoloAIActive())
	{
		EndAudibleSavePhaseDialog &endPanel =
			MatchTable::Require(endAudibleSavePhaseDialog, "endAudibleSavePhaseDialog");
		endPanel.ShowDialog(GetTeam(activeTeam));
		co_await MatchTable::UntilHidden(endPanel);
	}
	// Player1's choice hands over to Player2's; from any other state the saving is over and normal
	// play begins.
	SetGameState(gameState == GameStates::Player1ChooseAudible ? GameStates::Player2ChooseAudible
															   : GameStates::NormalPlay);
}

// Advances the phase just as a save does, but no card moves and no replacement is dealt.
void GameControl::RefuseAudibleSave()
{
	if(PlayerHand *hand = GetHand(activeTeam))
		if(engine::SceneObject *target = hand->saveAudibleTarget.Get())
			target->SetActive(false);
	SetGameState(gameState == GameStates::Player1ChooseAudible ? GameStates::Player2ChooseAudible
															   : GameStates::NormalPlay);
}

engine::Task<> GameControl::DiscardForDefensiveAudible(DeckCard &playedCard)
{
	Log::Write("Entering GameControl.DiscardForDefensiveAudible");
	const int cardId = playedCard.cardId;
	if(MatchTutorial::Of(this).Refuses(
		   TutorialHooks::BadPlay::BadDefensiveAudible, activeTeam == Players::Player1, half))
		co_return;

	// Set before the first wait. PlayDefensiveAudible recognises this state and goes back from it
	// to prevState.
	SetGameState(GameStates::DefensiveAudible);
	MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::CardDrop);
	co_await MatchTable::Hand(*this, activeTeam).DeleteCard(playedCard);
	MatchTable::Discards(*this, activeTeam).AddCard(cardId, true);
	co_await OfferDefensiveAudibleCards();
}

// Lays out the two sources of the audible card, the team deck and the saved card's pile, and opens
// the drop target. PlayDefensiveAudible takes all of this down again.
engine::Task<> GameControl::OfferDefensiveAudibleCards()
{
	MatchTable::HandView(*this, Players::Player1).SetActive(false);
	MatchTable::HandView(*this, Players::Player2).SetActive(false);

	PlayerHand &savedRow = MatchTable::Require(GetSavedAudible(activeTeam), "saved-audible row");
	if(savedRow.GetCardCount() > 0)
	{
		Deck &pile = MatchTable::SavedAudibleDeck(*this, activeTeam);
		pile.GetObject().SetActive(true);
		co_await savedRow.MoveAllToDeck(pile, activeTeam == Players::Player1 || aiTesting, false);
	}
	Deck &teamDeck = MatchTable::TeamDeck(*this, activeTeam);
	// PlayDefensiveAudible puts the deck back here. Each offer must be followed by that play
	// before the next one, or the audible position itself would be stored as the original.
	origObjectPosition = teamDeck.GetObject().LocalPosition();
	teamDeck.GetObject().SetLocalPosition(audibleDeckPosition);
	// Player2's cards are not made movable, since the coach plays them through its own routines.
	if(activeTeam == Players::Player1)
	{
		MatchTable::SetCardsMovable(teamDeck, true);
		MatchTable::SetCardsMovable(MatchTable::SavedAudibleDeck(*this, activeTeam), true);
	}
	MatchTable::Require(defensiveAudibleTarget, "defensiveAudibleTarget").SetActive(true);
}

// Ends both a defensive audible and the last play of a half. It clears the layout and restores the
// state before PlayCard, so that the card is played on an ordinary table.
engine::Task<> GameControl::PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent)
{
	Log::Write("Entering GameControl.PlayDefensiveAudible");
	const int cardId = playedCard.cardId;
	Deck &teamDeck = MatchTable::TeamDeck(*this, activeTeam);
	Deck &pile = MatchTable::SavedAudibleDeck(*this, activeTeam);
	// Only the human's audible is refused: the coach would not try again.
	if(MatchTutorial::Of(this).Refuses(TutorialHooks::BadPlay::BadAudibleCardPlay,
		   activeTeam == Players::Player1 && parent == &pile.GetObject(), half))
		co_return;

	MatchTable::Require(defensiveAudibleTarget, "defensiveAudibleTarget").SetActive(false);
	// The last play of a half uses the same path but is no audible: it neither sets audibleOnPlay
	// nor uses up one of the three.
	const bool lastPlay = gameState == GameStates::LastPlayOfHalf;
	if(!lastPlay)
		audibleOnPlay = true;
	// A card with any other parent is still played below, but no deck gives one up.
	if(parent == &teamDeck.GetObject() || parent == &pile.GetObject())
	{
		MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::CardDrop);
		(parent == &teamDeck.GetObject() ? teamDeck : pile).DeleteCard(cardId);
	}
	MatchTable::SetCardsMovable(teamDeck, false);
	MatchTable::SetCardsMovable(pile, false);
	if(!lastPlay)
		IncrementAudibleCount(activeTeam);
	// The last play of a half keeps its own state, which PlayCard then finds unchanged.
	if(gameState == GameStates::DefensiveAudible)
		SetGameState(prevState);
	teamDeck.GetObject().SetLocalPosition(origObjectPosition);
	// The team deck was played from: the saved audible goes back into its row.
	if(pile.GetCardCount() > 0)
		co_await pile.DealToHand(
			MatchTable::Require(GetSavedAudible(activeTeam), "saved-audible row"), 1, true, false);
	// Hidden only after the unused saved card has been dealt back to its row.
	pile.GetObject().SetActive(false);
	co_await PlayCard(cardId);
}

void GameControl::IncrementAudibleCount(Players player)
{
	// A reference, so the increment changes the team's own counter. The first audible takes it
	// from 0 to 1 and the scoreboard then shows 2 remaining.
	int &count = player == Players::Player1 ? player1AudibleCnt : player2AudibleCnt;
	++count;
	MatchTable::Require(scoreboard, "scoreboard").SetAudiblesRemaining(player, kAudiblesPerHalf - count);
}

// Chooses a card through the coach, flies it to the target and ends in SaveAudibleCard, the same
// operation a human's drop uses, which also advances the phase.
engine::Task<> GameControl::AISaveAudible()
{
	const Players computer = Players::Player2;
	co_await MatchTable::Require(audibleNotify, "audibleNotify").ShowDialog(computer);
	PlayerHand &hand = MatchTable::Hand(*this, computer);
	engine::SceneObject &target = MatchTable::Require(hand.saveAudibleTarget.Get(), "saveAudibleTarget");
	target.SetActive(true);

	// A frame for the target to show before the coach's card flies to it.
	co_await engine::NextFrame();
	DeckCard *chosen = MatchCoach::Of(this).GetCardToSaveAsAudible(computer);
	if(!chosen)
	{
		// Nothing to save: the phase still moves on, or the start of the half would wait forever.
		Log::Write("GameControl.AISaveAudible() - the computer has no card to save");
		target.SetActive(false);
		SetGameState(gameState == GameStates::Player1ChooseAudible ? GameStates::Player2ChooseAudible
																   : GameStates::NormalPlay);
		co_return;
	}
	if(aiTesting)
	{
		// The coach is asked again once the panel has closed, and the new answer is the one saved;
		// the first stands if the second is empty.
		co_await CoachUnderTest::ShowAnswer(*this, hand, *chosen, "AISaveAudible");
		if(DeckCard *again = MatchCoach::Of(this).GetCardToSaveAsAudible(computer))
			chosen = again;
	}
	DeckCard &card = *chosen;
	co_await hand.EnsureCardVisible(card);
	co_await hand.MoveCardToObject(card, target, aiTesting, true);
	co_await SaveAudibleCard(card, computer);
	// SaveAudibleCard hides this target itself unless the tutorial refused the card; this line
	// covers that case too.
	target.SetActive(false);
}

}  // namespace gridiron
