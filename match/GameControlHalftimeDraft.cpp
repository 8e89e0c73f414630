// GameControlHalftimeDraft.cpp
// Between the halves every team takes all its cards into its hand, drafts five more (one of
// two in solitaire), and sets cards aside until it holds the hand size: the human through
// drops, undos and the panel's confirmation, the computer one card at a time. The cards set
// aside leave the game; the ones kept are the team deck of the second half.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"
#include "match/MatchSaver.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/DraftDiscards.h"
#include "table/DraftDiscardsDialog.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

#include <string>

namespace gridiron {

namespace {

using Log = engine::Log;

// The card-drop sound of a pick, a discard or an undo; a table without its sound player
// drafts in silence.
void PlayCardDrop(const GameControl &control)
{
	if(SoundAudio *sound = control.soundAudio)
		sound->Play(SoundAudio::Sounds::CardDrop);
}

constexpr int kHalftimePicks = 5;
constexpr int kPoolCards = 6;
constexpr int kSoloPoolCards = 2;
constexpr int kHandSize = DraftDiscardsDialog::kHandSize;

}  // namespace

// From HalfOver this does the work owed once per break. In another state it leaves the pick counts
// and activeTeam alone and only fills in what the table lacks: cards in the hand or in the pool.
engine::Task<> GameControl::SetupForHalftimeDraft()
{
	Log::Write("Executing GameControl.SetupForHalftimeDraft()");
	const bool solo = gameType == GameType::StandardSolo;
	if(gameState == GameStates::HalfOver)
	{
		if(scoreboard)
			scoreboard->UpdateTimeRemaining(MatchTable::Hand(*this, Players::Player1).GetCardCount(),
				MatchTable::Hand(*this, Players::Player2).GetCardCount(), half);
		player1DraftPickCnt = 0;
		player2DraftPickCnt = 0;
		maxDraftPickCnt = kHalftimePicks;
		if(opponentOffensiveThreat)
			opponentOffensiveThreat->SetCard(-1);
		co_await CollectAllTeamCardsToDecks();
		// The team that did not start the first half drafts first, and it also starts the second
		// half: if Player1 opened the match, Player2 is first here. In solitaire it is Player1
		// whatever the toss gave.
		activeTeam = solo ? Players::Player1 : OtherTeam(firstPlayerInFirstHalf);
		PregameDraftPhaseStartNotify &notice = MatchTable::Require(
			solo ? halftimeSoloDraftStartNotify : halftimeDraftStartNotify, "halftime draft start notice");
		notice.ShowDialog();
		co_await MatchTable::UntilHidden(notice);

		// The state leaves HalfOver before the save, so the save is made with the counts already
		// zeroed and a further call does not zero them again. Only a turn of Player1 is saved
		// here.
		SetGameState(GameStates::HalftimeDraft);
		if(activeTeam == Players::Player1)
			MatchSaver::SaveGame(*this);
	}
	SetActiveTableObjects(activeTeam);

	Deck &teamDeck = MatchTable::TeamDeck(*this, activeTeam);
	if(teamDeck.GetCardCount() > 0)
	{
		const double start = GetEngine().Now();
		co_await teamDeck.MoveAllToChildDeck(!IsSoloAIActive(), false, true);
		Log::Write("GameControl.SetupForHalftimeDraft() - MoveAllToChildDeck took "
				   + std::to_string(GetEngine().Now() - start) + " seconds.");
	}
	PlayerHand &pool = MatchTable::Require(GetDraftPool(activeTeam), "draft pool");
	// A pool that still has cards is left alone; only an empty one draws on the play deck, two
	// cards in solitaire and six otherwise.
	if(pool.GetCardCount() == 0)
		co_await MatchTable::Require(playDeck, "playDeck")
			.DealToHand(pool, solo ? kSoloPoolCards : kPoolCards, true, true);
	co_await PrepareDraftPick();
	Log::Write("GameControl.SetupForHalftimeDraft() Completed");
}

// Handles one team. For the human it returns once the panel is up, and drops, undos and the
// confirmation carry the discards on. For Player2 it awaits the whole chain of AIDiscardCard,
// AddCardToDraftDiscards and ResolveDraftDiscards.
engine::Task<> GameControl::SetupForHalftimeDraftDiscards(Players team)
{
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(TutorialStates::DoSectionDraftDiscards_1,
		TutorialLesson::LessonDraftDiscards, TutorialLesson::LessonDraftStrategy);
	// The second team's call finds the state already set, so the notice comes up only on the way
	// into this phase.
	if(gameState != GameStates::HalftimeDraftDiscard)
	{
		PregameDraftPhaseStartNotify &notice =
			MatchTable::Require(halftimeDraftDiscardsStartNotify, "halftimeDraftDiscardsStartNotify");
		notice.ShowDialog();
		co_await MatchTable::UntilHidden(notice);
	}
	SetGameState(GameStates::HalftimeDraftDiscard);
	activeTeam = team;
	SetActiveTableObjects(activeTeam);
	if(activeTeam == Players::Player1)
		MatchSaver::SaveGame(*this);

	PlayerHand &hand = MatchTable::Hand(*this, activeTeam);
	if(hand.GetCardCount() <= kHandSize)
	{
		// Nothing to set aside: waiting for a hand of exactly the hand size would never end.
		Log::Write("GameControl.SetupForHalftimeDraftDiscards() - the hand holds "
				   + std::to_string(hand.GetCardCount()) + " cards; nothing to discard");
		co_await ResolveDraftDiscards();
		co_return;
	}
	hand.EnableMovement();
	MatchTable::Require(draftDiscardTarget, "draftDiscardTarget").SetActive(true);
	MatchTable::Require(draftDiscards, "draftDiscards").SetActive(true);
	co_await MatchTable::Require(draftDiscardsDialog, "draftDiscardsDialog").ShowDialog(activeTeam);
	if(activeTeam == Players::Player2)
		co_await AIDiscardCard();
}

// Moves one card from the active team's hand to the row, then lets the hand's new size decide what
// follows. With a computer hand three cards over the limit, AIDiscardCard and this method call
// each other three times, and the third call goes on to ResolveDraftDiscards.
engine::Task<> GameControl::AddCardToDraftDiscards(
	DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp)
{
	Log::Write("Executing GameControl.AddCardToDraftDiscards()");
	const int cardId = discardCard.cardId;
	// The Ref is asked again after the awaited delete: if the neighbour has vanished by then it
	// gives null, and the card goes to the end of the row.
	const engine::Ref<DeckCard> position =
		desiredPositionInHand ? engine::Ref<DeckCard>(*desiredPositionInHand) : engine::Ref<DeckCard>();
	PlayerHand &hand = MatchTable::Hand(*this, activeTeam);
	// The pointer is compared, not just the id, so a different card object with the same id is
	// turned away too.
	if(hand.GetCardForId(cardId) != &discardCard)
	{
		Log::Write("GameControl.AddCardToDraftDiscards() - card " + std::to_string(cardId)
				   + " is not in the hand of the team to move; nothing is discarded");
		co_return;
	}
	DraftDiscards &row = MatchTable::Require(draftDiscards, "draftDiscards");
	DraftDiscardsDialog &dialog = MatchTable::Require(draftDiscardsDialog, "draftDiscardsDialog");

	co_await hand.DeleteCard(discardCard);
	PlayCardDrop(*this);
	if(DeckCard *place = position.Get())
		co_await row.AddCardAtCardPosition(cardId, false, showFaceUp, *place);
	else if(row.GetCardCount() == 0)
		co_await row.AddCard(cardId, false, showFaceUp);
	else
		co_await row.AddCardAtCardPosition(cardId, false, showFaceUp, row.GetRightmostCard());
	StartRoutine(dialog.UpdateDiscardCount(), "DraftDiscardsDialog.UpdateDiscardCount");

	// At the hand size or below (never asked for a card it no longer holds), the discards end.
	if(hand.GetCardCount() <= kHandSize)
	{
		// From here the human confirms with the button or takes a card back, and the frozen hand
		// cannot shrink further. Nobody presses a button for Player2, so its discards are resolved
		// at once.
		dialog.SetDiscardButtonUsable(true);
		hand.DisableMovement(false);
		if(activeTeam == Players::Player2)
			co_await ResolveDraftDiscards();
	}
	else
	{
		dialog.SetDiscardButtonUsable(false);
		hand.EnableMovement();
		if(activeTeam == Players::Player2)
			co_await AIDiscardCard();
	}
}

engine::Task<> GameControl::RemoveCardFromDraftDiscards(
	DeckCard &discardCard, DeckCard *desiredPositionInHand)
{
	Log::Write("Executing GameControl.RemoveCardFromDraftDiscards()");
	const int cardId = discardCard.cardId;
	const engine::Ref<DeckCard> position =
		desiredPositionInHand ? engine::Ref<DeckCard>(*desiredPositionInHand) : engine::Ref<DeckCard>();
	DraftDiscards &row = MatchTable::Require(draftDiscards, "draftDiscards");
	if(row.GetCardForId(cardId) != &discardCard)
	{
		Log::Write("GameControl.RemoveCardFromDraftDiscards() - card " + std::to_string(cardId)
				   + " is not set aside; nothing is taken back");
		co_return;
	}
	DraftDiscardsDialog &dialog = MatchTable::Require(draftDiscardsDialog, "draftDiscardsDialog");
	PlayerHand &hand = MatchTable::Hand(*this, activeTeam);

	// Turned off before the first await, so the discards cannot be confirmed while the card is in
	// neither row nor hand. No count is needed: discarding stops at the hand size, so one card
	// back leaves the hand over it.
	dialog.SetDiscardButtonUsable(false);
	co_await row.DeleteCard(discardCard);
	PlayCardDrop(*this);
	if(DeckCard *place = position.Get())
		co_await hand.AddCardAtCardPosition(cardId, false, true, *place);
	else
		co_await hand.AddCard(cardId, false, true);
	StartRoutine(dialog.UpdateDiscardCount(), "DraftDiscardsDialog.UpdateDiscardCount");
	// The hand may have been frozen at the hand size by AddCardToDraftDiscards; it is over the
	// size again and must be able to give up a card.
	hand.EnableMovement();
}

engine::Task<> GameControl::ResolveDraftDiscards()
{
	DraftDiscards &row = MatchTable::Require(draftDiscards, "draftDiscards");
	while(row.GetCardCount() > 0)
		co_await row.DeleteCard(*row.cards.back());
	const Players team = activeTeam;
	co_await MatchTable::Hand(*this, team).MoveAllToDeck(MatchTable::TeamDeck(*this, team), false, false);

	DraftDiscardsDialog &dialog = MatchTable::Require(draftDiscardsDialog, "draftDiscardsDialog");
	// A team that had nothing to discard never saw the panel.
	const bool panelShown = dialog.GetObject().IsActiveSelf();
	if(team == Players::Player1 && gameType == GameType::SoloVsAI)
	{
		activeTeam = Players::Player2;
		if(panelShown)
			co_await dialog.HideDialog();
		// This call takes Player2 through its own ResolveDraftDiscards, which starts the half. The
		// return after it keeps the half from being set up a second time.
		co_await SetupForHalftimeDraftDiscards(Players::Player2);
		co_return;
	}
	MatchTable::Require(draftDiscardTarget, "draftDiscardTarget").SetActive(false);
	if(panelShown)
		co_await dialog.HideDialog();
	co_await SetupForStartOfHalf();
}

// Takes one step only; AddCardToDraftDiscards calls back here while the hand is still too large.
engine::Task<> GameControl::AIDiscardCard()
{
	AIPlayerEval choice = MatchCoach::Of(this).GetCardToDiscard(Players::Player2);
	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	DeckCard *card = hand.GetCardForId(choice.cardId);
	if(!card)
	{
		Log::Write("GameControl.AIDiscardCard() - the computer has no card to discard");
		co_return;
	}
	Log::Write("GameControl.AIDiscardCard() - the computer discards card " + std::to_string(card->cardId));
	// Scrolling and moving are awaited and the card may be destroyed meanwhile, so the Ref is
	// tested after each before the card is used again.
	engine::Ref<DeckCard> discard(*card);
	co_await hand.EnsureCardVisible(*card);
	if(!discard)
		co_return;
	co_await hand.MoveCardToObject(
		*discard, MatchTable::Require(draftDiscardTarget, "draftDiscardTarget"), false, true);
	if(!discard)
		co_return;
	co_await AddCardToDraftDiscards(*discard, nullptr, false);
}

}  // namespace gridiron
