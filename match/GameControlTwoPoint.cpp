// GameControlTwoPoint.cpp
// The point after a touchdown: the choice, the single point or a two-point try decided by one
// action card's run and pass yards; and the take-a-knee discards of both teams.
#include "core/ActionCardDictionary.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "table/NotifyDialog.h"
#include "table/PanelWrites.h"
#include "table/PlayerHand.h"
#include "table/SoundAudio.h"
#include "table/TwoPointConversionDialog.h"
#include "table/TwoPointConversionResultsNotify.h"

namespace gridiron {

namespace {

using Choices = TwoPointConversionDialog::UserChoices;

}  // namespace

// The dialog is awaited twice, once for ShowDialog and once until it is hidden, and userChoice is
// read only after that. Every choice other than SinglePoint goes on as a two-point try, carried as
// the enum's number.
engine::Task<> GameControl::OfferPointAfter(Players player)
{
	TwoPointConversionDialog &dialog =
		MatchTable::Require(twoPointConversionDialog, "twoPointConversionDialog");
	co_await dialog.ShowDialog(player);
	co_await MatchTable::UntilHidden(dialog);
	const Choices choice = dialog.userChoice;
	if(choice == Choices::SinglePoint)
		co_await AddToScore(player, ScoreType::ExtraPoint);
	else
		co_await ResolveTwoPointConversion(player, static_cast<int>(choice));
}

// One drawn action card settles the try. playToRun is the number of a Choices value and is cast
// back below, so a caller must pass one of the dialog's choices and not a yardage.
engine::Task<> GameControl::ResolveTwoPointConversion(Players player, int playToRun)
{
	const int actionCardId = co_await DrawActionCard();
	const int runYards = actionCardDictionary->GetRunYards(actionCardId);
	const int passYards = actionCardDictionary->GetPassYards(actionCardId);
	const Choices play = static_cast<Choices>(playToRun);
	// The chosen play must beat the other strictly. With 5 run yards and 3 pass yards a run is
	// good and a pass fails; with 4 and 4 both fail.
	const bool good = (play == Choices::TwoPointsRun && runYards > passYards)
					  || (play == Choices::TwoPointsPass && passYards > runYards);
	// A failed try is written into the drive summary only when the trying player is not the active
	// team and has a current drive entry; otherwise the drive result stays as it was.
	if(!good && player != activeTeam)
		if(DriveSummaryEntry *drive = GetCurrentDriveSummaryEntry(player))
			drive->driveResult = DriveSummaryEntry::DriveResult::TouchdownMissed2;
	TwoPointConversionResultsNotify &notice =
		MatchTable::Require(twoPointConversionResultsNotify, "twoPointConversionResultsNotify");
	co_await notice.ShowDialog(player, actionCardId, good, play);
}

// Runs the discard round one team at a time: the first call opens the round, and the empty-hand
// branch or ResolveTakeKneeDiscard calls it again for the other team. The round is over once both
// discard counts are above zero.
engine::Task<> GameControl::SetupForTakeAKneeDiscards(Players discardPlayer)
{
	// Only the call that opens the round clears the counts. Clearing them again for the second
	// team would lose the first team's discard, and the round would keep passing between the
	// teams.
	if(gameState != GameStates::TakeKneeDiscards)
	{
		SetGameState(GameStates::TakeKneeDiscards);
		player1DiscardCnt = 0;
		player2DiscardCnt = 0;
	}
	SetActiveTableObjects(discardPlayer);

	// An empty hand counts as a discard, so the round can still finish. If both hands are empty,
	// the counts go from 0 and 0 to 1 and 0, then to 1 and 1 in the nested call, which restores
	// prevState.
	if(MatchTable::Hand(*this, discardPlayer).GetCardCount() == 0)
	{
		NotifyDialog &cancelled = MatchTable::Require(takeKneeCancelledNotify, "takeKneeCancelledNotify");
		co_await cancelled.ShowDialog(discardPlayer);
		co_await MatchTable::UntilHidden(cancelled);
		IncrementDiscardCount(discardPlayer);
		if(player1DiscardCnt > 0 && player2DiscardCnt > 0)
		{
			SetGameState(prevState);
			SetShown(takeKneeDiscardTarget, false);
			co_return;
		}
		co_await SetupForTakeAKneeDiscards(OtherTeam(discardPlayer));
		co_return;
	}

	NotifyDialog &notice = MatchTable::Require(takeKneeDiscardNotify, "takeKneeDiscardNotify");
	co_await notice.ShowDialog(discardPlayer);
	co_await MatchTable::UntilHidden(notice);
	// The resolution holds the mover's hand still; the discard is a card picked up from it.
	MatchTable::Hand(*this, discardPlayer).EnableMovement();
	// For Player1 the routine ends with the target shown, and the round goes on when
	// ResolveTakeKneeDiscard is called with the chosen card. Player2's card is chosen and resolved
	// at once below.
	SetShown(takeKneeDiscardTarget, true);
	if(discardPlayer == Players::Player2)
		co_await AIDiscardTakeKnee();
}

engine::Task<> GameControl::ResolveTakeKneeDiscard(DeckCard &discardCard, Players team)
{
	// The id is copied first because the log and the discard pile need it, the latter after
	// DeleteCard has taken the card out of the hand.
	const int cardId = discardCard.cardId;
	// Refuses a card outside the discard state and a second card from a team that has already
	// discarded, before anything is changed.
	if(gameState != GameStates::TakeKneeDiscards || GetDiscardCount(team) > 0)
	{
		engine::Log::Write("GameControl.ResolveTakeKneeDiscard() - no discard is expected; card "
						   + std::to_string(cardId) + " stays in the hand");
		co_return;
	}
	co_await MatchTable::Hand(*this, team).DeleteCard(discardCard);
	if(soundAudio)
		soundAudio->Play(SoundAudio::Sounds::CardDrop);
	MatchTable::Discards(*this, team).AddCard(cardId, true);
	IncrementDiscardCount(team);
	// After the first discard the counts are 1 and 0, so the other team is set up while the state
	// is still TakeKneeDiscards, which keeps the counts. After the second, the state and the
	// target are put back.
	if(player1DiscardCnt == 0 || player2DiscardCnt == 0)
	{
		co_await SetupForTakeAKneeDiscards(OtherTeam(team));
		co_return;
	}
	SetGameState(prevState);
	SetShown(takeKneeDiscardTarget, false);
}

engine::Task<> GameControl::AIDiscardTakeKnee()
{
	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	DeckCard *chosen = MatchCoach::Of(this).GetCardForTakeKneeDiscard(Players::Player2);
	if(!chosen)
		co_return;
	DeckCard &card = *chosen;
	engine::Log::Write(
		"GameControl.AIDiscardTakeKnee() - the computer discards card " + std::to_string(card.cardId));
	co_await hand.EnsureCardVisible(card);
	// The hand's own target comes before the controller's. With neither set, the card is discarded
	// without the move.
	engine::SceneObject *target =
		hand.takeKneeDiscardTarget ? hand.takeKneeDiscardTarget.Get() : takeKneeDiscardTarget;
	if(target)
		co_await hand.MoveCardToObject(card, *target, false, true);
	// Goes through the same routine as any other discard, so the count, the sound and the handover
	// to the other team stay in one place.
	co_await ResolveTakeKneeDiscard(card, Players::Player2);
}

}  // namespace gridiron
