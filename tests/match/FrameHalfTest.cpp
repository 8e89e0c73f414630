// FrameHalfTest.cpp
// The coin toss with a scripted draw, the start of a half over the loaded table (the dealing
// order when the computer starts, the solitaire deck's missing saving phase, the save of the
// game only when the human starts, the human's saved audible and its replacement, the second
// half's reshuffle), the last play of the half with and without a saved audible, and the match
// set-up's default launch.
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeck.h"
#include "core/GameSettings.h"
#include "core/TeamDeck.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "table/CoinFlipGoFirst.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/EndAudibleSavePhaseDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using States = GameControl::GameStates;
using Call = CoinFlipHeadsTails::UserChoices;
using Half = CoinFlipGoFirst::UserChoices;

// Searched for as plain text in the match log, so these have to agree with the logged wording.
constexpr const char *kSaveLine = "Saving game";
constexpr const char *kPlayLine = "Entering GameControl.PlayCard";

// Both team decks built in card order and the action deck filled, as the set-up leaves them.
void BuildDecks(MatchTestTable &table, bool solitaire = false)
{
	GameControl &control = *table.control;
	// One flag decides both the game type here and player 2's team below, so the two cannot
	// disagree.
	control.gameType = solitaire ? GameControl::GameType::StandardSolo : GameControl::GameType::SoloVsAI;
	control.soloMode = GameControl::SoloMode::SingleGame;
	// Callers that test the second half have to set it after this function, which puts it back to
	// 1.
	control.half = 1;
	dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player1))
		.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
	dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player2))
		.SetTeam(solitaire ? TeamInfo::Teams::Solitaire : TeamInfo::Teams::NewEngland, false, true);
	control.actionDeck->Initialize(true);
}

// The player's call of the coin (none: it holds the call) and its choice of half.
void Answer(MatchTestTable &table, Call call, Half half)
{
	// A reference to the table's own options, so the answers hold for whatever is run next on that
	// table.
	SimPlayer::Options &answers = table.Answers();
	// The list is replaced, not added to, so a second call on the same table drops the earlier
	// answers. The launch test relies on this when it first holds the call and later answers
	// tails.
	answers.preferred = {
		"NoButtonPressed", half == Half::FirstHalf ? "firstHalfButtonPressed" : "secondHalfButtonPressed"};
	// Lifts an earlier hold. Otherwise the heads and tails buttons would stay held after a call is
	// chosen and the toss would wait on.
	answers.held.clear();
	if(call == Call::None)
		answers.held = {"headsButtonPressed", "tailsButtonPressed"};
	else
		answers.preferred.push_back(call == Call::Heads ? "headsButtonPressed" : "tailsButtonPressed");
}

// Index of the first log line containing the text, or the line count.
std::size_t FirstLine(const MatchTestTable &table, const char *text)
{
	const std::vector<std::string> &lines = table.log.Lines();
	// A text that is not in the log gets the line count and so sorts after all lines found. With
	// 40 lines, a play at index 12 and no save, the comparison is 12 < 40; if both are absent they
	// are equal.
	return static_cast<std::size_t>(std::find_if(lines.begin(), lines.end(), [text](const std::string &line) {
		return line.find(text) != std::string::npos;
	}) - lines.begin());
}

TEST(FrameHalfTest, CoinTossByCallAndDraw)
{
	struct Case {
		const char *name;
		Call call;
		int draw;  // 0 heads, 1 tails
		Half choice;
		// Follows from who won and what was chosen: winning the toss and taking the second half,
		// as in the first case, lets player 2 start.
		Players first;
		bool goFirstShown;
		const char *picture;
	};
	for(const Case &c : {Case{"tails called, tails fell, 2nd half chosen", Call::Tails, 1, Half::SecondHalf,
							 Players::Player2, true, "CoinTails"},
			Case{"heads called, heads fell, 1st half chosen", Call::Heads, 0, Half::FirstHalf,
				Players::Player1, true, "CoinHeads"},
			Case{"heads called, tails fell: the computer won", Call::Heads, 1, Half::FirstHalf,
				Players::Player1, false, "CoinTails"}})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		Answer(table, c.call, c.choice);
		// The draw has to be queued before the toss takes it.
		table.random.Push(c.draw);
		// Starts as the opposite of the expected team, so a toss that never reports a result fails
		// the check too.
		Players first = GameControl::OtherTeam(c.first);
		table.Run(table.control->CoinFlip([&first](Players team) { first = team; }), "GameControl.CoinFlip");
		EXPECT_EQ(first, c.first) << c.name;
		// Exactly one of two dialogs appears: the choice of half when the human's call was right,
		// the notice of the computer's win when it was wrong. In the last case the scripted choice
		// of half is therefore not asked for.
		EXPECT_EQ((table.Shown("CoinFlipGoFirst") > 0), c.goFirstShown) << c.name;
		EXPECT_EQ((table.Shown("CoinFlipAIWin") > 0), !c.goFirstShown) << c.name;
		// The picture follows the draw and not the call: heads called with tails fallen still
		// shows tails.
		EXPECT_EQ(table.coinPicture, c.picture) << c.name;
		EXPECT_EQ(table.SoundCount(SoundAudio::Sounds::CoinFlip), 1) << c.name;
	}
}

TEST(FrameHalfTest, ComputerStartingDealsAndSavesBeforeTheHumanThenPlaysTheFirstCard)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	BuildDecks(table);
	GameControl &control = *table.control;
	control.firstPlayerInFirstHalf = Players::Player2;
	int computerSavedAtHumanDeal = -1;
	int computerHandAtHumanDeal = -1;
	// Looks at the computer's side on the first frame that shows a card in the human's hand. The
	// -1 marks that nothing has been recorded yet, so later frames leave the values alone.
	const int hook = table.engine.AddFrameHook(engine::FramePhase::Draw, [&](double) {
		if(computerSavedAtHumanDeal == -1 && table.Hand(Players::Player1).GetCardCount() > 0)
		{
			computerSavedAtHumanDeal = table.SavedRow(Players::Player2).GetCardCount();
			computerHandAtHumanDeal = table.Hand(Players::Player2).GetCardCount();
		}
	});

	table.Run(control.SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");
	table.engine.RemoveFrameHook(hook);

	// Ten cards with one already saved means that the computer had also drawn its replacement
	// before the human's first card was dealt.
	EXPECT_EQ(computerHandAtHumanDeal, 10);
	EXPECT_EQ(computerSavedAtHumanDeal, 1);
	// The computer saves without a prompt, so the single one shown is the human's.
	EXPECT_EQ(table.Shown("AudiblePrompt"), 1);
	// The computer played the half's first card, which only became the threat.
	EXPECT_EQ(table.InPlay(Players::Player2).GetCardCount(), 1);
	// Ten cards less the one played; the human's hand below is still full because its first move
	// is yet to come.
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 9);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 10);
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(control.gameState, States::NormalPlay);
	for(int position = 1; position <= table.Hand(Players::Player2).GetCardCount(); ++position)
		EXPECT_FALSE(table.Hand(Players::Player2).GetCardAtPosition(position).isFaceUp) << position;
	// With no card to answer, the first card of the half gains nothing, and both sides stay on the
	// starting value.
	EXPECT_EQ(control.player1FieldPosition, 45);
	EXPECT_EQ(control.player2FieldPosition, 45);
	// Not saved at the start of the half: the first save comes once the move passed to the human.
	EXPECT_LT(FirstLine(table, kPlayLine), FirstLine(table, kSaveLine));
}

TEST(FrameHalfTest, HumanStartingSavesTheAudibleGetsAReplacementAndSavesTheGame)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	BuildDecks(table);
	GameControl &control = *table.control;
	control.firstPlayerInFirstHalf = Players::Player1;
	// Zero is a real choice here, not "none". The tests that leave this option alone have the
	// simulated player refuse the save.
	table.Answers().audibleToSave = 0;

	table.Run(control.SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");

	EXPECT_EQ(table.SavedRow(Players::Player1).GetCardCount(), 1);
	// Ten dealt, one saved, one drawn as its replacement. The same sum holds for the computer's
	// hand below.
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 10);
	EXPECT_EQ(table.SavedRow(Players::Player2).GetCardCount(), 1);
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 10);
	EXPECT_FALSE(control.endAudibleSavePhaseDialog->GetObject().IsActiveSelf());
	EXPECT_EQ(control.gameState, States::NormalPlay);
	EXPECT_EQ(control.activeTeam, Players::Player1);
	// When the human starts, the set-up itself saves the game. No card has been played yet, as the
	// next check confirms, so the save cannot come from a finished move.
	EXPECT_EQ(table.log.Count(kSaveLine), 1);
	EXPECT_EQ(table.log.Count(kPlayLine), 0);
}

TEST(FrameHalfTest, TheSolitaireDeckIsDealtButSavesNoAudible)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	BuildDecks(table, true);
	GameControl &control = *table.control;
	control.firstPlayerInFirstHalf = Players::Player1;

	table.Run(control.SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");

	// The human is still asked to save a card; it is the solitaire deck's own saving phase that
	// drops out.
	EXPECT_EQ(table.Shown("AudiblePrompt"), 1);
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 10);
	// Both rows end up empty for different reasons: this deck has no saving phase, while the human
	// had one and declined.
	EXPECT_EQ(table.SavedRow(Players::Player2).GetCardCount(), 0);
	EXPECT_EQ(table.SavedRow(Players::Player1).GetCardCount(), 0);  // refused
	EXPECT_EQ(control.gameState, States::NormalPlay);
}

TEST(FrameHalfTest, OnlyTheSecondHalfReshufflesTheTeamDecksBeforeTheDeal)
{
	for(int half : {1, 2})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		BuildDecks(table);
		GameControl &control = *table.control;
		// Set after the decks are built, because building them resets the half to 1.
		control.half = half;
		// Player 1 starts either half.
		control.firstPlayerInFirstHalf = half == 1 ? Players::Player1 : Players::Player2;
		Deck &deck = table.TeamDeck(Players::Player1);
		std::vector<int> topTen;
		// Read from the top downwards before the deal takes the cards away: with a top index of 39
		// this collects 39 down to 30.
		for(int idx = deck.GetTopCardIdx(); idx > deck.GetTopCardIdx() - 10; --idx)
			topTen.push_back(deck.GetCardAt(idx).cardId);

		table.Run(control.SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");

		std::vector<int> dealt;
		for(int position = 1; position <= table.Hand(Players::Player1).GetCardCount(); ++position)
			dealt.push_back(table.Hand(Players::Player1).GetCardAtPosition(position).cardId);
		// Both lists are sorted so that just the set of cards is compared, not the order in the
		// hand. This works because the human refuses to save; a saved card would be replaced by
		// the eleventh from the deck.
		std::sort(topTen.begin(), topTen.end());
		std::sort(dealt.begin(), dealt.end());
		if(half == 1)
			EXPECT_EQ(dealt, topTen) << "the first half deals the decks as built";
		else
			EXPECT_NE(dealt, topTen) << "the second half deals from reshuffled decks";
		// The team that did not start the first half starts the second, so naming player 2 as
		// first there still gives player 1 the move.
		EXPECT_EQ(control.activeTeam, Players::Player1) << half;
	}
}

TEST(FrameHalfTest, LastPlayFindsTheSavedAudibleOnItsPileAndCountsNoAudible)
{
	for(bool saved : {true, false})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		BuildDecks(table);
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.player1FieldPosition = control.player2FieldPosition = 45;
		for(Players player : {Players::Player1, Players::Player2})
			control.GetDriveSummary(player).emplace_back();
		// The threat comes from the top of player 1's deck and is then deleted there by the id
		// read back from the pile, so the card exists once.
		table.InPlay(Players::Player1).AddCard(table.TeamDeck(Players::Player1).GetTopCardId(), true);
		table.TeamDeck(Players::Player1).DeleteCard(table.InPlay(Players::Player1).GetTopCardId());
		// Keeps -1 when nothing is saved; the check on the played card then uses the deck's top
		// card instead.
		int savedId = -1;
		if(saved)
		{
			savedId = table.TeamDeck(Players::Player2).GetTopCardId();
			table.TeamDeck(Players::Player2).DeleteCard(savedId);
			table.Run(table.SavedRow(Players::Player2).AddCard(savedId, false, true), "saved audible");
		}
		// Read after the saved card has been taken off. Read any earlier, it would name the saved
		// card itself and the two cases could not be told apart.
		const int deckTop = table.TeamDeck(Players::Player2).GetTopCardId();
		// Noted before the set-up moves the deck to the audible position, to be compared with its
		// place when the card lands.
		const engine::Vec3 deckPlace = table.TeamDeck(Players::Player2).GetObject().LocalPosition();
		control.SetGameState(States::LastPlayOfHalf);

		table.Run(control.SetupForLastPlayOfHalf(), "GameControl.SetupForLastPlayOfHalf");
		// The saved card goes from row to pile, and without one the pile stays empty. The deck
		// moves and the target appears in both cases, as there is a card to play either way.
		EXPECT_EQ(table.Pile(Players::Player2).GetCardCount(), saved ? 1 : 0) << saved;
		EXPECT_EQ(table.SavedRow(Players::Player2).GetCardCount(), 0) << saved;
		EXPECT_EQ(table.TeamDeck(Players::Player2).GetObject().LocalPosition(), control.audibleDeckPosition);
		EXPECT_TRUE(control.defensiveAudibleTarget->IsActiveSelf());
		EXPECT_FALSE(control.playerLosingAtLastCard);

		// The computer answers the threat from its pile, or from its team deck without one.
		int played = -1;
		int countAtPlay = -1;
		bool placeRestored = false;
		// Player 2's in-play pile is empty until this move, so the first frame with a card on it
		// is the moment of the last play.
		const int hook = table.engine.AddFrameHook(engine::FramePhase::Draw, [&](double) {
			if(played == -1 && table.InPlay(Players::Player2).GetCardCount() > 0)
			{
				played = table.InPlay(Players::Player2).GetTopCardId();
				countAtPlay = control.player2AudibleCnt;
				placeRestored = table.TeamDeck(Players::Player2).GetObject().LocalPosition() == deckPlace;
			}
		});
		// Started and watched instead of run to its end, since what follows the last card of the
		// half is not part of this test.
		engine::RoutineHandle move =
			table.Start(control.AIPlayCard(Players::Player2), "GameControl.AIPlayCard");
		table.RunUntil([&] { return played != -1; }, "the last card");
		table.engine.RemoveFrameHook(hook);
		EXPECT_EQ(played, saved ? savedId : deckTop) << saved;
		// The last play uses the pile, the deck position and the target of a defensive audible but
		// does not spend one of the three.
		EXPECT_EQ(countAtPlay, 0) << saved;
		EXPECT_TRUE(placeRestored) << saved;
		EXPECT_FALSE(control.defensiveAudibleTarget->IsActiveSelf());
	}
}

// The human's last play of a half as a mouse makes it on the table as the scene lays it out:
// the card to play (the saved audible on its pile, or the team deck's top card) and the target
// lie in view, the target clear of the threat card it answers, and a press on the card, a drag
// and a release over the target's middle play it.
TEST(FrameHalfTest, TheHumansLastPlayIsADropOnTheTargetAsLaidOut)
{
	for(bool saved : {false, true})
	{
		SCOPED_TRACE(saved ? "from the saved audible" : "from the team deck");
		MatchTestTable table(MatchTestTable::AsLoaded());
		BuildDecks(table);
		GameControl &control = *table.control;
		control.activeTeam = Players::Player1;
		control.player1FieldPosition = control.player2FieldPosition = 45;
		for(Players player : {Players::Player1, Players::Player2})
			control.GetDriveSummary(player).emplace_back();
		const int threat = table.TeamDeck(Players::Player2).GetTopCardId();
		table.TeamDeck(Players::Player2).DeleteCard(threat);
		table.InPlay(Players::Player2).AddCard(threat, true);
		// The position is built by hand, so the threat display has to be given the same card as
		// the in-play pile.
		control.opponentOffensiveThreat->SetCard(threat);
		if(saved)
		{
			const int savedId = table.TeamDeck(Players::Player1).GetTopCardId();
			table.TeamDeck(Players::Player1).DeleteCard(savedId);
			table.Run(table.SavedRow(Players::Player1).AddCard(savedId, true, true), "saved audible");
		}
		control.SetGameState(States::LastPlayOfHalf);
		table.Run(control.SetupForLastPlayOfHalf(), "GameControl.SetupForLastPlayOfHalf");

		Deck &source = saved ? table.Pile(Players::Player1) : table.TeamDeck(Players::Player1);
		// The top card is dereferenced several times below, so an empty source must stop the test
		// here.
		ASSERT_NE(source.GetTopCard(), nullptr);
		const int cardId = source.GetTopCardId();
		const engine::Camera &camera = *engine::Camera::Main(table.engine);
		// The viewport runs from 0 to 1 on both axes with the edges left out: (0.5, 0.98) is in
		// view, (0.5, 1.02) is above it.
		auto inView = [&camera](const engine::SceneObject &object) {
			engine::Vec3 at = camera.WorldToViewport(object.WorldPosition());
			return at.x > 0.f && at.x < 1.f && at.y > 0.f && at.y < 1.f;
		};
		engine::SceneObject &target = *control.defensiveAudibleTarget;
		EXPECT_TRUE(inView(source.GetTopCard()->GetObject()));
		EXPECT_TRUE(inView(target));

		engine::Input &input = engine::Input::Of(table.engine);
		// Both ends of the drag are fixed before the press, because the card moves with the finger
		// and its position would then no longer be the starting point.
		const engine::Vec3 from = camera.WorldToScreen(source.GetTopCard()->GetObject().WorldPosition());
		const engine::Vec3 to = camera.WorldToScreen(target.WorldPosition());
		input.PressFinger(engine::Input::kMouseFinger, {from.x, from.y});
		// The finger rests for two frames so that the press is handled on the card before any
		// movement arrives.
		table.runner.RunFrames(2);
		// Ten equal steps, one per frame, the last landing exactly on the target. From x = 200 to
		// x = 600, step 5 has t = 0.5 and is at 400, and step 10 is at 600.
		for(int step = 1; step <= 10; ++step)
		{
			const float t = static_cast<float>(step) / 10.f;
			input.MoveFinger(
				engine::Input::kMouseFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
			table.runner.RunFrames(1);
		}
		input.ReleaseFinger(engine::Input::kMouseFinger);
		table.RunUntil([&] { return table.InPlay(Players::Player1).GetCardCount() > 0; }, "the last card");

		// Shows that the release was recognised by the target's collider, so the card was played
		// by the drop itself.
		EXPECT_TRUE(table.log.Contains("selectDefensiveAudibleTarget Collider hit"));
		EXPECT_EQ(table.InPlay(Players::Player1).GetTopCardId(), cardId);
		// The card has left the pile or the deck it was dragged from.
		EXPECT_EQ(source.GetCardIdxForId(cardId), -1);
	}
}

TEST(FrameHalfTest, OnlyTheSecondHalfsLastPlayWithPlayer1TrailingMarksTheLoss)
{
	struct Case {
		int half;
		int player1Score;
		int player2Score;
		bool losing;
	};
	// Both conditions have to hold, and the score must be strictly behind: 3-7 in the second half
	// is a loss, 7-7 is not, 0-7 in the first half is not yet one, and 10-7 is a lead.
	for(const Case &c :
		{Case{2, 3, 7, true}, Case{2, 7, 7, false}, Case{1, 0, 7, false}, Case{2, 10, 7, false}})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		BuildDecks(table);
		GameControl &control = *table.control;
		control.activeTeam = Players::Player1;
		// Set after the decks are built, which would otherwise put the half back to 1.
		control.half = c.half;
		control.player1Score = c.player1Score;
		control.player2Score = c.player2Score;
		table.Run(control.SetupForLastPlayOfHalf(), "GameControl.SetupForLastPlayOfHalf");
		EXPECT_EQ(control.playerLosingAtLastCard, c.losing)
			<< c.half << " " << c.player1Score << "-" << c.player2Score;
	}
}

TEST(FrameHalfTest, DefaultLaunchShowsThePrivacyNoticeOnceAndStartsTheFirstHalf)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	GameControl &control = *table.control;
	// The table's own notice, closed as its exit button closes it.
	engine::SceneObject &notice = *table.engine.Scenes().FindObject("PrivacyDialog", true);
	// The object is looked up although it is switched off. It has to start hidden, or waiting for
	// it to appear would prove nothing.
	ASSERT_FALSE(notice.IsActiveSelf());
	Answer(table, Call::None, Half::FirstHalf);  // the call held until the draw is scripted
	// The set-up waits on dialogs, so it is started and followed from one stop to the next instead
	// of being run through.
	engine::RoutineHandle setup = table.Start(control.Setup(), "GameControl.Setup");
	table.RunUntil([&] { return notice.IsActiveSelf(); }, "the privacy notice");
	// The preference is still 0 while the notice is open and turns to 1 once it is closed, so
	// leaving in between would not count as having seen it.
	EXPECT_EQ(table.engine.Store().GetInt("showedPrivacyPolicy", 0), 0);
	notice.SetActive(false);
	// The set-up now stops at the held call. The match is already configured, with no settings
	// object in the scene, so the defaults can be read before any card is dealt.
	table.RunUntil([&] { return control.coinFlipHeadsTailsDialog->GetObject().IsActiveSelf(); }, "the call");
	EXPECT_EQ(table.engine.Store().GetInt("showedPrivacyPolicy", 0), 1);
	EXPECT_TRUE(control.useInjuries);
	EXPECT_EQ(control.GetTeam(Players::Player1), TeamInfo::Teams::SanFrancisco);
	EXPECT_EQ(control.GetTeam(Players::Player2), TeamInfo::Teams::NewEngland);
	EXPECT_EQ(control.gameType, GameControl::GameType::SoloVsAI);
	EXPECT_EQ(control.gameState, States::Idle);
	EXPECT_EQ(control.half, 1);

	// The draw is queued before the hold is lifted, so the toss finds it as soon as the call is
	// made.
	table.random.Push(1);  // tails
	Answer(table, Call::Tails, Half::FirstHalf);
	table.RunUntil([&] { return setup.IsDone(); }, "the set-up");
	EXPECT_EQ(control.firstPlayerInFirstHalf, Players::Player1);
	// The set-up ends before the first half is ready for play, so the deal and the saving phase
	// need a wait of their own.
	table.RunUntil([&] { return control.gameState == States::NormalPlay; }, "the first half");
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 10);
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 10);
}

TEST(FrameHalfTest, LaunchSettingsAndStoredSettingsDecideTheMatch)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	GameControl &control = *table.control;
	// With the notice already marked as seen, the set-up goes straight to the call and the test
	// has no dialog to close.
	table.engine.Store().SetInt("showedPrivacyPolicy", 1);
	// Set against the default of the launch above, where injuries are on, to show that the stored
	// value is used.
	table.engine.Store().SetInt("useInjuries", 0);
	// The settings have to be in the active scene before the set-up starts, because that is when
	// it picks them up.
	GameSettings &settings =
		table.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
	settings.launchType = GameSettings::LaunchTypes::StartNew;
	settings.gameType = GameControl::GameType::StandardSolo;
	// No second team is given: in StandardSolo, player 2 gets the Solitaire deck.
	settings.team1 = TeamInfo::Teams::Dallas;
	engine::RoutineHandle setup = table.Start(control.Setup(), "GameControl.Setup");
	// The decisions under test have been made by the time the call appears, so the set-up is left
	// waiting there and the toss is not played.
	table.RunUntil([&] { return control.coinFlipHeadsTailsDialog->GetObject().IsActiveSelf(); }, "the call");
	EXPECT_EQ(control.gameSettings, &settings);
	EXPECT_FALSE(control.useInjuries);
	EXPECT_EQ(control.GetTeam(Players::Player1), TeamInfo::Teams::Dallas);
	EXPECT_EQ(control.GetTeam(Players::Player2), TeamInfo::Teams::Solitaire);
	EXPECT_EQ(control.gameType, GameControl::GameType::StandardSolo);
	(void)setup;
}

}  // namespace
}  // namespace gridiron
