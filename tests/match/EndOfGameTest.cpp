// EndOfGameTest.cpp
// The end of a single game over the loaded table: the saved game erased first, the table
// cleared with every card back in its deck, the review prompt never offered whatever its
// stored count, and the start scene loaded.
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeckDiscards.h"
#include "engine/MemoryStore.h"
#include "engine/PreferenceStore.h"
#include "table/AppReviewNagDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
		MatchTestTable table;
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
		const MatchTestTable::TableAtSplash &at = *table.atSplash;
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

// The end's store work is one batch: in a single game it is written once, before the start
// scene is loaded. An orderly quit while it is open (the app's quit flushes the store) writes
// nothing of it, so the saved game on disk stays as it was, to be resumed.
TEST(EndOfGameTest, TheErasureIsOneWriteBeforeTheStartSceneAndAQuitInTheMiddleWritesNothing)
{
	{
		MatchTestTable table;
		table.engine.Store().SetInt("gameState", 3);
		table.control->gameState = GameStates::GameOver;
		const std::uint64_t before = table.engine.Store().WriteCount();
		table.Run(table.control->DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
		table.runner.RunFrames(1);  // the load asked for comes at the end of a frame
		ASSERT_TRUE(table.atSplash);
		EXPECT_EQ(table.atSplash->storeWrites, before + 1);
		EXPECT_FALSE(table.engine.Store().HasKey("gameState"));
	}

	class CountedStore : public engine::PreferenceStore {
	public:
		explicit CountedStore(std::shared_ptr<int> writes)
			: writes(std::move(writes))
		{}

	protected:
		bool WriteSnapshot(const Entries &) override
		{
			++*writes;
			return true;
		}

	private:
		std::shared_ptr<int> writes;
	};
	const auto writes = std::make_shared<int>(0);
	{
		MatchTestTable table;
		GameControl &control = *table.control;
		table.engine.SetStore(std::make_unique<CountedStore>(writes));
		table.engine.Store().SetInt("gameState", 3);
		table.engine.SetQuitHook([&table] { table.engine.Store().Flush(); });
		table.GiveHand(Players::Player1, {1, 2});
		Deck &deck1 = table.TeamDeck(Players::Player1);
		const int inPlayId = deck1.GetTopCardId();
		deck1.DeleteCard(inPlayId);
		table.PutInPlay(Players::Player1, {inPlayId});
		control.gameState = GameStates::GameOver;
		engine::RoutineHandle end =
			table.Start(control.DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
		ASSERT_FALSE(end.IsDone()) << "the end waits on its cards' moves, its batch open";
		table.engine.Quit();
		EXPECT_TRUE(table.engine.Store().InBatch());
	}
	EXPECT_EQ(*writes, 0);
}

}  // namespace
}  // namespace gridiron
