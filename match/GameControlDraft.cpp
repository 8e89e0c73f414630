// GameControlDraft.cpp
// The pregame draft of a stars-only match: against the computer two pools of 6 passed back
// and forth, then a shared pool of 10 taken two at a time, then one last pick; in solitaire
// ten picks of one card out of two. Each pick, in this draft or at halftime, goes through
// ResolveDraftPick, which passes the turn, saves, and enters the next set-up.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"
#include "match/MatchSaver.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/DraftPickNotify.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"
#include "table/SoundAudio.h"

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
using States = GameControl::GameStates;

// Cards dealt into an empty pool: the two pools against the computer, the shared pool of the
// second phase, the card added for the last pick, and the solitaire pair.
constexpr int kPoolCards = 6;
constexpr int kSharedPoolCards = 10;
constexpr int kLastPickCards = 1;
constexpr int kSoloPoolCards = 2;

// Pick counts at which a team is done, and where the later phases count from.
constexpr int kPhase1Picks = 5;
constexpr int kPregamePicks = 10;
constexpr int kPhase3StartPicks = 9;

// Shows a phase's notice and waits, once per frame, until its OK button has hidden it.
engine::Task<> ShowPhaseNotice(PregameDraftPhaseStartNotify &notice)
{
	notice.ShowDialog();
	co_await MatchTable::UntilHidden(notice);
}

// The team's remaining team deck moved into its hand at its first turn of a draft, sorted and
// without animation.
engine::Task<> MoveTeamIntoHand(const GameControl &control, GameControl::Players team, bool showFaceUp)
{
	Deck &deck = MatchTable::TeamDeck(control, team);
	if(deck.GetCardCount() > 0)
		co_await deck.MoveAllToChildDeck(showFaceUp, false, true);
}

engine::Task<> DealIntoEmptyPool(const GameControl &control, PlayerHand &pool, int cardCount)
{
	if(pool.GetCardCount() > 0)
		co_return;
	PlayDeck &deck = MatchTable::Require(control.playDeck, "playDeck");
	co_await deck.DealToHand(pool, cardCount, true, true);
}

}  // namespace

engine::Task<> GameControl::SetupForPregameDraft()
{
	Log::Write("Executing GameControl.SetupForPregameDraft()");
	const bool solo = gameType == GameType::StandardSolo;
	if(gameState != GameStates::PregameDraftStage1 && gameState != GameStates::PregameSoloDraft)
	{
		player1DraftPickCnt = 0;
		player2DraftPickCnt = 0;
		maxDraftPickCnt = solo ? kPregamePicks : kPhase1Picks;
		PregameDraftPhaseStartNotify *notice =
			solo ? pregameSoloDraftStartNotify : pregameDraftPhase1StartNotify;
		co_await ShowPhaseNotice(MatchTable::Require(notice, "pregame draft start notice"));
	}
	SetGameState(solo ? GameStates::PregameSoloDraft : GameStates::PregameDraftStage1);
	if(solo)
		activeTeam = Players::Player1;
	SetActiveTableObjects(activeTeam);
	co_await MoveTeamIntoHand(*this, activeTeam, true);
	PlayerHand &pool = MatchTable::Require(GetDraftPool(activeTeam), "draft pool");
	co_await DealIntoEmptyPool(*this, pool, solo ? kSoloPoolCards : kPoolCards);
	co_await PrepareDraftPick();
	Log::Write("GameControl.SetupForPregameDraft() Completed");
}

engine::Task<> GameControl::SetupForPregameDraftPhase2()
{
	Log::Write("Executing GameControl.SetupForPregameDraftPhase2()");
	if(gameState == GameStates::PregameDraftStage1)
	{
		player1DraftPickCnt = kPhase1Picks;
		player2DraftPickCnt = kPhase1Picks;
		maxDraftPickCnt = kPregamePicks;
		numConsecDraftPicks = 0;
		firstPhase2Pick = true;
		// What the first phase left in its pools leaves the game.
		for(PlayerHand *pool : {draftPool1, draftPool2})
			if(pool)
				pool->DeleteAllCards();
		co_await ShowPhaseNotice(
			MatchTable::Require(pregameDraftPhase2StartNotify, "pregameDraftPhase2StartNotify"));
	}
	SetGameState(GameStates::PregameDraftStage2);
	SetActiveTableObjects(activeTeam);
	PlayerHand &pool = MatchTable::Require(GetDraftPool(activeTeam), "draft pool");
	co_await DealIntoEmptyPool(*this, pool, kSharedPoolCards);
	co_await PrepareDraftPick();
	Log::Write("GameControl.SetupForPregameDraftPhase2() Completed");
}

engine::Task<> GameControl::SetupForPregameDraftPhase3()
{
	Log::Write("Executing GameControl.SetupForPregameDraftPhase3()");
	const bool firstEntry = gameState == GameStates::PregameDraftStage2;
	if(firstEntry)
	{
		player1DraftPickCnt = kPhase3StartPicks;
		player2DraftPickCnt = kPhase3StartPicks;
		maxDraftPickCnt = kPregamePicks;
		co_await ShowPhaseNotice(
			MatchTable::Require(pregameDraftPhase3StartNotify, "pregameDraftPhase3StartNotify"));
	}
	SetGameState(GameStates::PregameDraftStage3);
	SetActiveTableObjects(activeTeam);
	// The card joins the one left over from the second phase; a game resumed in this phase
	// already holds it.
	if(firstEntry)
	{
		PlayerHand &pool = MatchTable::Require(GetDraftPool(activeTeam), "draft pool");
		co_await MatchTable::Require(playDeck, "playDeck").DealToHand(pool, kLastPickCards, true, true);
	}
	co_await PrepareDraftPick();
	Log::Write("GameControl.SetupForPregameDraftPhase3() Completed");
}

engine::Task<> GameControl::EndOfPreGameDraft()
{
	Log::Write("Executing GameControl.EndOfPreGameDraft()");
	// The turn has just passed away from the last picker, whose table is still shown; the hand
	// whose cards fly into its deck must be in view, or its flights cannot start.
	SetActiveTableObjects(activeTeam);
	co_await MatchTable::Hand(*this, Players::Player1)
		.MoveAllToDeck(MatchTable::TeamDeck(*this, Players::Player1), false, activeTeam == Players::Player1);
	co_await MatchTable::Hand(*this, Players::Player2)
		.MoveAllToDeck(MatchTable::TeamDeck(*this, Players::Player2), false, activeTeam == Players::Player2);
	Log::Write("Exiting GameControl.EndOfPreGameDraft()");
	co_await SetupForStartOfHalf();
}

engine::Task<> GameControl::ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand)
{
	const int cardId = draftPickCard.cardId;
	const engine::Ref<DeckCard> position =
		desiredPositionInHand ? engine::Ref<DeckCard>(*desiredPositionInHand) : engine::Ref<DeckCard>();
	const Players team = activeTeam;
	PlayerHand &pool = MatchTable::Require(GetDraftPool(team), "draft pool");
	if(pool.GetCardForId(cardId) != &draftPickCard)
	{
		// A second drop of a card already taken, or a card of the other pool.
		Log::Write("GameControl.ResolveDraftPick() - card " + std::to_string(cardId)
				   + " is not in the pool of the team to move; nothing is picked");
		co_return;
	}

	++numConsecDraftPicks;
	co_await pool.DeleteCard(draftPickCard);
	PlayerHand &hand = MatchTable::Hand(*this, team);
	const bool showFaceUp = team != Players::Player2;
	if(DeckCard *place = position.Get())
		co_await hand.AddCardAtCardPosition(cardId, true, showFaceUp, *place);
	else
		co_await hand.AddCard(cardId, true, showFaceUp);
	PlayCardDrop(*this);
	IncrementDraftPickCount(team);

	// A lone card left in the pool the team would use next is thrown away, except in the
	// shared pool of the second phase, whose last card is offered again in the third.
	if(PlayerHand *next = GetDraftPool(team))
		if(next->GetCardCount() == 1 && gameState != GameStates::PregameDraftStage2)
			next->DeleteAllCards();

	if(gameType == GameType::SoloVsAI)
	{
		if(gameState != GameStates::PregameDraftStage2)
			activeTeam = OtherTeam(activeTeam);
		else if(numConsecDraftPicks == 2 || (numConsecDraftPicks == 1 && firstPhase2Pick))
		{
			activeTeam = OtherTeam(activeTeam);
			numConsecDraftPicks = 0;
			firstPhase2Pick = false;
		}
	}
	if(activeTeam == Players::Player1)
		MatchSaver::SaveGame(*this);

	const bool sharedPool =
		gameState == GameStates::PregameDraftStage2 || gameState == GameStates::PregameDraftStage3;
	const bool done =
		sharedPool ? player1DraftPickCnt == maxDraftPickCnt || player2DraftPickCnt == maxDraftPickCnt
				   : player1DraftPickCnt == maxDraftPickCnt
						 && (gameType == GameType::StandardSolo || player2DraftPickCnt == maxDraftPickCnt);
	switch(gameState)
	{
	case GameStates::PregameDraftStage1:
		if(done)
			co_await SetupForPregameDraftPhase2();
		else
			co_await SetupForPregameDraft();
		break;
	case GameStates::PregameDraftStage2:
		if(done)
			co_await SetupForPregameDraftPhase3();
		else
			co_await SetupForPregameDraftPhase2();
		break;
	case GameStates::PregameDraftStage3:
		if(done)
			co_await EndOfPreGameDraft();
		break;
	case GameStates::PregameSoloDraft:
		if(done)
			co_await EndOfPreGameDraft();
		else
			co_await SetupForPregameDraft();
		break;
	case GameStates::HalftimeDraft:
		if(done)
		{
			// The halftime pools' leftovers leave the game with the draft.
			for(PlayerHand *leftover : {draftPool1, draftPool2})
				if(leftover)
					leftover->DeleteAllCards();
			co_await SetupForHalftimeDraftDiscards(Players::Player1);
		}
		else
			co_await SetupForHalftimeDraft();
		break;
	default:
		Log::Write("GameControl.ResolveDraftPick() - a pick outside a draft; nothing follows");
		break;
	}
}

engine::Task<> GameControl::AIDraftCard()
{
	PlayerHand &pool = MatchTable::Require(GetDraftPool(Players::Player2), "draft pool");
	AIPlayerEval choice = MatchCoach::Of(this).GetCardToDraft(Players::Player2, pool);
	DeckCard *card = pool.GetCardForId(choice.cardId);
	if(!card)
	{
		Log::Write("GameControl.AIDraftCard() - the computer has no card to draft");
		co_return;
	}
	Log::Write("GameControl.AIDraftCard() - the computer drafts card " + std::to_string(card->cardId));
	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	co_await pool.MoveCardToObject(*card, hand.GetObject(), true, true);
	pool.DisableMovement(false);
	hand.DisableMovement(false);
	DeckCard *position = hand.GetCardCount() > 0 ? &hand.GetRightmostCard() : nullptr;
	co_await ResolveDraftPick(*card, position);
}

engine::Task<> GameControl::ResumePregameDraft()
{
	Log::Write("GameControl.ResumePregameDraft() - continuing the draft in "
			   + std::to_string(static_cast<int>(gameState)));
	switch(gameState)
	{
	case GameStates::PregameDraftStage1:
		// Saved after the first phase's last pick: the second phase opens.
		if(player1DraftPickCnt == maxDraftPickCnt && player2DraftPickCnt == maxDraftPickCnt)
			co_await SetupForPregameDraftPhase2();
		else
			co_await SetupForPregameDraft();
		break;
	case GameStates::PregameDraftStage2:
		if(player1DraftPickCnt == maxDraftPickCnt || player2DraftPickCnt == maxDraftPickCnt)
			co_await SetupForPregameDraftPhase3();
		else
			co_await SetupForPregameDraftPhase2();
		break;
	case GameStates::PregameDraftStage3:
		if(player1DraftPickCnt == maxDraftPickCnt || player2DraftPickCnt == maxDraftPickCnt)
			co_await EndOfPreGameDraft();
		else
			co_await SetupForPregameDraftPhase3();
		break;
	case GameStates::PregameSoloDraft:
		if(player1DraftPickCnt == maxDraftPickCnt)
			co_await EndOfPreGameDraft();
		else
			co_await SetupForPregameDraft();
		break;
	default:
		Log::Write("GameControl.ResumePregameDraft() - not a pregame-draft phase; nothing to resume");
		break;
	}
}

engine::Task<> GameControl::PrepareDraftPick()
{
	const Players team = activeTeam;
	PlayerHand &pool = MatchTable::Require(GetDraftPool(team), "draft pool");
	pool.EnableMovement();
	pool.player = team;
	MatchTable::Hand(*this, team).EnableMovement();
	co_await MatchTable::Require(draftPickNotify, "draftPickNotify")
		.ShowDialog(team, GetDraftPickNum(team), maxDraftPickCnt);
	if(gameState == GameStates::HalftimeDraft)
	{
		// The first turn's lesson, then the next turn's.
		constexpr MatchTutorial::LessonHook kDraftLessons[] = {
			{TutorialStates::DraftIntro_1, TutorialLesson::LessonDraftIntro},
			{TutorialStates::DraftStrategy_1, TutorialLesson::LessonDraftStrategy,
				TutorialLesson::LessonDraftIntro},
		};
		MatchTutorial &tutorial = MatchTutorial::Of(this);
		if(const std::optional<TutorialStates> lesson = tutorial.FirstDueLesson(kDraftLessons))
			co_await tutorial.ShowScriptedAdvice(*lesson);
	}
	if(team == Players::Player2)
		co_await AIDraftCard();
}

bool GameControl::IsPregameDraftPhase() const
{
	return gameState == GameStates::PregameDraftStage1 || gameState == GameStates::PregameDraftStage2
		   || gameState == GameStates::PregameDraftStage3 || gameState == GameStates::PregameSoloDraft;
}

}  // namespace gridiron
