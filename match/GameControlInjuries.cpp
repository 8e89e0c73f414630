// GameControlInjuries.cpp
// The injury check's draw, the injured player leaving with three play-deck cards offered in
// his place, and the replacement put where he was.
#include "core/ActionCardDictionary.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/InjuredPlayerDeck.h"
#include "core/PlayDeck.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/ClutchWarning.h"
#include "table/HandManager.h"
#include "table/InjuryDraftPool.h"
#include "table/InjuryNotify.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PanelWrites.h"
#include "table/PlayerHand.h"
#include "table/SoundAudio.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;

constexpr int kReplacementChoices = 3;

// What the injury changed on the table, put back: the target and the injured card's deck
// hidden and emptied, the offered cards gone, both hands movable, the piles and threat shown.
void PutTableBack(GameControl &control)
{
	SetShown(control.injuryReplacementTarget, false);
	InjuredPlayerDeck &injured = MatchTable::Require(control.injuredPlayerDeck, "injuredPlayerDeck");
	injured.DeleteAllCards();
	injured.GetObject().SetActive(false);
	MatchTable::Require(control.injuryDraftPool, "injuryDraftPool").DeleteAllCards();
	for(Players player : {Players::Player1, Players::Player2})
	{
		MatchTable::Hand(control, player).EnableMovement();
		MatchTable::InPlay(control, player).GetObject().SetActive(true);
	}
	SetShown(control.opponentOffensiveThreat, true);
}

}  // namespace

engine::Task<> GameControl::ResolveInjury(int offensiveCardId)
{
	const int actionCardId = co_await DrawActionCard();
	const bool injury = actionCardDictionary->GetInjury(actionCardId);
	InjuryNotify &notice = MatchTable::Require(injuryNotify, "injuryNotify");
	co_await notice.ShowDialog(actionCardId, offensiveCardId);
	co_await MatchTable::UntilHidden(notice);
	if(!injury)
		co_return;

	SetGameState(GameStates::Injury);
	const Players offence = GetOffensiveTeam();
	MatchTable::HandView(*this, offence).SetActive(true);
	MatchTable::HandView(*this, OtherTeam(offence)).SetActive(false);
	for(Players player : {Players::Player1, Players::Player2})
	{
		MatchTable::Hand(*this, player).DisableMovement(false);
		MatchTable::InPlay(*this, player).GetObject().SetActive(false);
	}
	InjuredPlayerDeck &injured = MatchTable::Require(injuredPlayerDeck, "injuredPlayerDeck");
	injured.AddCard(offensiveCardId, true);
	injured.GetObject().SetActive(true);
	SetShown(opponentOffensiveThreat, false);
	SetShown(passTooLongWarning, false);
	if(clutchWarning)
		clutchWarning->Hide();
	SetShown(injuryReplacementTarget, true);

	co_await MatchTable::Require(playDeck, "playDeck")
		.DealToChildDeck(kReplacementChoices, true, true, false);
	InjuryDraftPool &pool = MatchTable::Require(injuryDraftPool, "injuryDraftPool");
	pool.player = offence;
	if(pool.GetCardCount() == 0)
	{
		// Nobody could be offered, and a pick that cannot come must not hold the match: the
		// injured player plays on.
		engine::Log::Write("GameControl.ResolveInjury() - the play deck is empty; card "
						   + std::to_string(offensiveCardId) + " is not replaced");
		PutTableBack(*this);
		SetGameState(prevState);
		co_return;
	}

	// The computer's side picks at once; in solitaire nobody else would pick for Player2.
	if(offence == Players::Player2)
		co_await AIChooseInjuryReplacement();
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(
		TutorialStates::Section16B_1, TutorialLesson::Lesson16);
}

engine::Task<> GameControl::ResolveInjuryReplacement(DeckCard &injuryReplacement)
{
	const int replacementId = injuryReplacement.cardId;
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	constexpr TutorialHooks::BadPlay kMove = TutorialHooks::BadPlay::BadInjuryReplacement;
	// Only the human's pick is refused: the coach would not pick again.
	const bool humansPick = GetOffensiveTeam() == Players::Player1;
	if(tutorial.Refuses(kMove, humansPick && !tutorial.FitsLessonPlan(kMove, replacementId), half))
		co_return;
	if(gameState != GameStates::Injury)
	{
		engine::Log::Write("GameControl.ResolveInjuryReplacement() - no injury to replace; card "
						   + std::to_string(replacementId) + " stays offered");
		co_return;
	}

	const int injuredId = MatchTable::Require(injuredPlayerDeck, "injuredPlayerDeck").GetTopCardId();
	if(soundAudio)
		soundAudio->Play(SoundAudio::Sounds::CardDrop);
	const Players offence = GetOffensiveTeam();
	Deck &inPlay = MatchTable::InPlay(*this, offence);
	Deck &discards = MatchTable::Discards(*this, offence);
	Deck *pile = inPlay.GetCardIdxForId(injuredId) != -1     ? &inPlay
				 : discards.GetCardIdxForId(injuredId) != -1 ? &discards
															 : nullptr;
	if(!pile)
		throw std::runtime_error("Injured pLayer not found in a deck");
	pile->DeleteCard(injuredId);
	pile->AddCard(replacementId, true);

	PutTableBack(*this);
	SetGameState(prevState);
	co_await engine::NextFrame();
}

engine::Task<> GameControl::AIChooseInjuryReplacement()
{
	InjuryDraftPool &pool = MatchTable::Require(injuryDraftPool, "injuryDraftPool");
	const AIPlayerEval pick = MatchCoach::Of(this).GetCardToDraft(Players::Player2, pool);
	DeckCard *card = pool.GetCardForId(pick.cardId);
	if(!card)
	{
		engine::Log::Write("GameControl.AIChooseInjuryReplacement() - the coach named no card of the pool");
		co_return;
	}
	if(injuryReplacementTarget)
		co_await pool.MoveCardToObject(*card, *injuryReplacementTarget, true, true);
	co_await ResolveInjuryReplacement(*card);
}

}  // namespace gridiron
