// GameControlOffensiveAudibles.cpp
// The offence's audible after the preview: the choice opened with the team deck and the saved
// audible on the table, the new threat played in place of the old one, the cancel, and the
// computer's decision to call one.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/AIPlayingOffensiveAudibleNotify.h"
#include "table/CancelAudibleDialog.h"
#include "table/ClutchWarning.h"
#include "table/HandManager.h"
#include "table/OpponentDefensiveThreat.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PanelWrites.h"
#include "table/PlayerHand.h"
#include "table/SoundAudio.h"

namespace gridiron {

namespace {

using Players = GameControl::Players;

constexpr int kClutchPileCards = 3;

}  // namespace

engine::Task<> GameControl::PrepareForOffensiveAudible(int defensiveCardId)
{
	engine::Log::Write("Entering GameControl.PrepareForOffensiveAudible");
	const Players offence = GetOffensiveTeam();
	SetGameState(GameStates::OffensiveAudible);
	CancelAudibleDialog &cancel = MatchTable::Require(cancelAudibleDialog, "cancelAudibleDialog");
	cancel.ShowDialog();
	// The computer's routine goes on to play its card whatever is pressed: a cancel then would
	// race it, so the button is not offered.
	if(cancel.cancelButton)
		cancel.cancelButton->interactable = !IsSoloAIOffensive();
	MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").SetCard(-1);
	MatchTable::Require(opponentDefensiveThreat, "opponentDefensiveThreat").SetCard(defensiveCardId);
	MatchTable::HandView(*this, Players::Player1).SetActive(false);
	MatchTable::HandView(*this, Players::Player2).SetActive(false);

	PlayerHand *savedRow = GetSavedAudible(offence);
	if(savedRow && savedRow->GetCardCount() > 0)
	{
		Deck &savedPile = MatchTable::SavedAudibleDeck(*this, offence);
		savedPile.GetObject().SetActive(true);
		const bool faceUp = !(offence == Players::Player2 && gameType == GameType::SoloVsAI) || aiTesting;
		co_await savedRow->MoveAllToDeck(savedPile, faceUp, false);
	}
	Deck &teamDeck = MatchTable::TeamDeck(*this, offence);
	origObjectPosition = teamDeck.GetObject().LocalPosition();
	teamDeck.GetObject().SetLocalPosition(audibleDeckPosition);
	// The human drags the audible from the deck or the pile, which lie still otherwise.
	if(offence == Players::Player1)
	{
		MatchTable::SetCardsMovable(teamDeck, true);
		MatchTable::SetCardsMovable(MatchTable::SavedAudibleDeck(*this, offence), true);
	}
	SetShown(offensiveAudibleTarget, true);
}

engine::Task<> GameControl::PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent)
{
	engine::Log::Write("Entering GameControl.PlayOffensiveAudible");
	const int cardId = playedCard.cardId;
	const Players offence = GetOffensiveTeam();
	Deck &teamDeck = MatchTable::TeamDeck(*this, offence);
	Deck &savedPile = MatchTable::SavedAudibleDeck(*this, offence);
	const bool fromSaved = parent == &savedPile.GetObject();
	// Only the human's audible is refused: the coach would not try again.
	if(MatchTutorial::Of(this).Refuses(
		   TutorialHooks::BadPlay::BadAudibleCardPlay, offence == Players::Player1 && fromSaved, half))
		co_return;
	if(gameState != GameStates::OffensiveAudible)
	{
		engine::Log::Write("GameControl.PlayOffensiveAudible() - no offensive audible is open; card "
						   + std::to_string(cardId) + " is not played");
		co_return;
	}

	SetShown(offensiveAudibleTarget, false);
	if(parent == &teamDeck.GetObject())
	{
		if(soundAudio)
			soundAudio->Play(SoundAudio::Sounds::CardDrop);
		teamDeck.DeleteCard(cardId);
	}
	else if(fromSaved)
		savedPile.DeleteCard(cardId);
	audibleOnPlay = true;
	co_await CleanupAfterOffensiveAudible();
	IncrementAudibleCount(offence);

	Deck &inPlay = MatchTable::InPlay(*this, offence);
	const int replacedId = inPlay.GetTopCardId();
	if(replacedId != -1)
	{
		inPlay.DeleteCard(replacedId);
		MatchTable::Discards(*this, offence).AddCard(replacedId, true);
	}
	inPlay.AddCard(cardId, true);
	SetGameState(prevState);

	currCardClutchBonus = 0;
	if(clutchWarning)
		clutchWarning->Hide();
	if(cardId != -1)
	{
		const OffensivePlay &firstPlay = playerDictionary->GetOffensivePlays(cardId).front();
		if(firstPlay.offensivePlaySubType == OffensivePlay::OffensivePlaySubType::Clutch
			&& inPlay.GetCardCount() >= kClutchPileCards)
			co_await GetClutchBonus(cardId, firstPlay, [this](int yards) { currCardClutchBonus = yards; });
	}
	co_await PreviewAndResolvePlay();
}

engine::Task<> GameControl::CancelOffensiveAudible()
{
	co_await CleanupAfterOffensiveAudible();
	SetGameState(prevState);
}

engine::Task<> GameControl::CleanupAfterOffensiveAudible()
{
	const Players offence = GetOffensiveTeam();
	MatchTable::SetCardsMovable(MatchTable::TeamDeck(*this, offence), false);
	MatchTable::SetCardsMovable(MatchTable::SavedAudibleDeck(*this, offence), false);
	if(cancelAudibleDialog)
		cancelAudibleDialog->GetObject().SetActive(false);
	MatchTable::Require(opponentDefensiveThreat, "opponentDefensiveThreat").SetCard(-1);
	Deck &savedPile = MatchTable::SavedAudibleDeck(*this, offence);
	if(savedPile.GetCardCount() > 0)
		if(PlayerHand *savedRow = GetSavedAudible(offence))
			co_await savedPile.DealToHand(*savedRow, 1, true, false);
	savedPile.GetObject().SetActive(false);
	MatchTable::TeamDeck(*this, offence).GetObject().SetLocalPosition(origObjectPosition);
	SetShown(offensiveAudibleTarget, false);
}

engine::Task<bool> GameControl::PlayComputerOffensiveAudible(int offensiveCardId, int defensiveCardId)
{
	MatchCoach &coach = MatchCoach::Of(this);
	const AIPlay::AIPlayTypes answer =
		coach.ShouldPlayOffensiveAudible(Players::Player2, offensiveCardId, defensiveCardId);
	if(answer != AIPlay::AIPlayTypes::DiscardForAudibleFromDeck
		&& answer != AIPlay::AIPlayTypes::DiscardForSavedAudible)
		co_return false;
	co_await MatchTable::Require(aIPlayingOffensiveAudibleNotify, "aIPlayingOffensiveAudibleNotify")
		.ShowDialog(Players::Player2);
	// A coach with nothing to play closes the choice unplayed, and the play is resolved as is.
	// Whether it had a card is read before it plays: a played audible carries the match on
	// inside it, through later plays that clear the play's flags.
	const bool fromSaved = answer == AIPlay::AIPlayTypes::DiscardForSavedAudible;
	const PlayerHand *savedRow = GetSavedAudible(Players::Player2);
	const bool hasCard = fromSaved ? (savedRow && savedRow->GetCardCount() > 0)
										 || MatchTable::SavedAudibleDeck(*this, Players::Player2).GetTopCard()
								   : MatchTable::TeamDeck(*this, Players::Player2).GetTopCard() != nullptr;
	if(fromSaved)
		co_await coach.PlayOffensiveAudibleFromSavedAudible(defensiveCardId);
	else
		co_await coach.PlayOffensiveAudibleFromDeck(defensiveCardId);
	co_return hasCard;
}

}  // namespace gridiron
