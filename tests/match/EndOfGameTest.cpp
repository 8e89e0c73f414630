// EndOfGameTest.cpp
// The end of a single game over the loaded table: the saved game erased first, the table
// cleared with every card back in its deck, the review prompt never offered whatever its
// stored count, and the start scene loaded, from which a new match begins.
#include "tests/match/EndTestTable.h"

#include "core/ActionDeckDiscards.h"
#include "table/AppReviewNagDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

// The index of the first log line containing the text, or -1.
int LineOf(const std::vector<std::string> &log, std::string_view text)
{
	const auto it = std::find_if(log.begin(), log.end(),
		[text](const std::string &line) { return line.find(text) != std::string::npos; });
	return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

TEST(EndOfGameTest, ASingleGameErasesTheSaveClearsTheTableAndReturnsToTheStartScene)
{
	// A won game whose player was losing at the last card: every condition of the review
	// prompt but its limit, with stored counts it could read.
	for(int storedCount : {0, -1, 4})
	{
		SCOPED_TRACE(storedCount);
		EndTestTable table;
		GameControl &control = *table.control;
		table.engine.Store().SetInt("rateAppPromptCount", storedCount);
		control.gameState = GameStates::GameOver;
		control.player1Score = 24;
		control.player2Score = 21;
		control.playerLosingAtLastCard = true;
		const int actions = control.actionDeck->GetCardCount();
		table.GiveHand(Players::Player1, {1, 2});
		table.GiveHand(Players::Player2, {31});
		// One card of player 1's deck in play and one discarded: both go back to the deck.
		Deck &deck1 = table.TeamDeck(Players::Player1);
		const int inPlayId = deck1.GetTopCardId();
		deck1.DeleteCard(inPlayId);
		const int discardId = deck1.GetTopCardId();
		deck1.DeleteCard(discardId);
		table.PutInPlay(Players::Player1, {inPlayId});
		MatchTable::Discards(control, Players::Player1).AddCard(discardId, true);
		const int team1 = deck1.GetCardCount();
		const int team2 = table.TeamDeck(Players::Player2).GetCardCount();
		table.Run(control.actionDeck->DealToChildDeck(3, true, false, false), "draw three");
		control.opponentOffensiveThreat->SetCard(inPlayId);
		bool reviewShown = false;
		const int hook = table.engine.AddFrameHook(engine::FramePhase::Input,
			[&](double) { reviewShown |= control.appRatingDialog->GetObject().IsActiveSelf(); });
		table.log.Clear();

		table.Run(control.DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
		table.engine.RemoveFrameHook(hook);

		ASSERT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
		ASSERT_TRUE(table.atSplash);
		const EndTestTable::TableAtSplash &at = *table.atSplash;
		EXPECT_EQ(at.hand1 + at.hand2 + at.inPlay1 + at.inPlay2 + at.discards1 + at.discards2, 0);
		EXPECT_EQ(at.teamDeck1, team1 + 2) << "the played cards gathered; hand cards are deleted";
		EXPECT_EQ(at.teamDeck2, team2);
		EXPECT_EQ(at.actionDeck, actions);
		EXPECT_EQ(at.actionDiscards, 0);
		EXPECT_EQ(at.threat, -1);
		const int erased = LineOf(at.log, "SaveRestoreGame.EraseSave()");
		EXPECT_GE(erased, 0);
		EXPECT_LT(erased, LineOf(at.log, "CollectAllTeamCardsToDeck")) << "the save goes first";
		EXPECT_FALSE(reviewShown);
		EXPECT_EQ(table.engine.Store().GetInt("rateAppPromptCount"), storedCount);
	}
}

TEST(EndOfGameTest, TheStartSceneStartsANewMatch)
{
	engine::LogCapture log;
	engine::Engine engine;
	engine::HeadlessRunner runner(engine);
	engine.SetStore(std::make_unique<engine::MemoryStore>());
	engine::RecordingAudioBackend::InstallOn(engine);
	engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
	engine.Scenes().LoadScene("Splash");
	runner.RunFrames(1);
	EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Splash");
	runner.RunFrames(3);
	EXPECT_EQ(engine.Scenes().ActiveSceneName(), "GamePlay");
	EXPECT_EQ(log.Count("Entering GameControl.Setup"), 1) << "the new match's set-up has begun";
}

}  // namespace
}  // namespace gridiron
