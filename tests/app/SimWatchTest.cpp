// SimWatchTest.cpp
// What the watcher of a simulated match shows: of the debug lines, the stand-ins' wherever
// their words are, the lessons' and the coach's by how they begin; every card that lands on or
// leaves an in-play pile.
#include "app/SimWatch.h"

#include "app/SimTranscript.h"
#include "core/Deck.h"
#include "tests/match/MatchTestTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gridiron {
namespace {

TEST(SimWatchTest, ShowsTheStandInsLessonsAndCoachChoicesOnly)
{
	struct Case {
		std::string_view line;
		bool standIn;
		bool shown;
	};
	const std::vector<Case> cases = {
		{"MatchActions - RefuseAudibleSave is not on the table yet; the saving phase stays", true, true},
		{"GameControl.SettingsButtonPressed() - the settings screen is not built yet", true, true},
		{"not built yet", true, true},
		{"Lesson - yet to come, yet not built yet", true, true},
		{"Screen - not built, yet", false, false},
		{"Screen - built yet", false, false},
		{"Screen - not on the table", false, false},
		{"Tutorial.ShowScriptedAdvice() - displaying tutorial section 12", false, true},
		{"GameControl.AIDraftCard() - 31", false, true},
		{"GameControl.AIDiscardCard() - 8", false, true},
		{"GameControl.AIDiscardTakeKnee() - 9", false, true},
		{"AI.ShouldTryFieldGoal() - true", false, true},
		{"AI.OffensivePenaltyChoice() - the play", false, true},
		{"AI.DefensivePenaltyChoice() - the penalty", false, true},
		{"AI.ShouldTryFieldGoal()", false, false},
		{"GameControl.AIPlayCard() - 31", false, false},
		{"Deck::MoveAllToChildDeck() completed", false, false},
		{"", false, false},
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(SimWatch::IsStandIn(c.line), c.standIn) << c.line;
		EXPECT_EQ(SimWatch::Shows(c.line), c.shown) << c.line;
	}
}

// What the watcher writes of player 1's in-play pile, one line per change.
std::vector<std::string> PileLines(const SimTranscript &transcript, std::size_t from)
{
	std::vector<std::string> lines;
	for(std::size_t i = from; i < transcript.Lines().size(); ++i)
		if(const std::string &line = transcript.Lines()[i];
			line.find(" card ") != std::string::npos || line.ends_with("pile cleared Player1"))
			lines.push_back(line);
	return lines;
}

// Every way a card lands on or leaves an in-play pile is seen at the next look, with nothing to
// go by but what the engine counts: the top card is found again only as the pile's slots say.
TEST(SimWatchTest, SeesEveryCardThatLandsOnOrLeavesAPile)
{
	MatchTestTable table(MatchTestTable::AsLoaded(false));
	Deck &pile = table.Get<Deck>("player1InPlayDiscards");
	Deck &discards = table.Get<Deck>("player1Discards");
	SimTranscript transcript(true);
	SimWatch watch(*table.control, table.sim.UiRoots(), *table.audio, transcript);
	watch.Observe(table.engine.FrameCount(), {}, false);
	struct Case {
		const char *name;
		std::function<void()> verb;
		int topCardId;  // 0: the pile was cleared
		int count;
	};
	const std::vector<Case> cases = {
		{"a card added", [&] { pile.AddCard(12, true); }, 12, 1},
		{"another on top, face down", [&] { pile.AddCard(13, false); }, 13, 2},
		{"the top one deleted", [&] { pile.DeleteCard(13); }, 12, 1},
		{"one more on top", [&] { pile.AddCard(14, true); }, 14, 2},
		{"the top one moved to another deck",
			[&] { table.Run(pile.MoveCardToDeck(14, discards, false, false, true), "move"); }, 12, 1},
		{"all deleted", [&] { pile.DeleteAllCards(); }, 0, 0},
	};
	for(const Case &c : cases)
	{
		const std::size_t from = transcript.Lines().size();
		c.verb();
		watch.Observe(table.engine.FrameCount(), {}, false);
		const std::vector<std::string> lines = PileLines(transcript, from);
		ASSERT_EQ(lines.size(), 1U) << c.name;
		const std::string &line = lines.front();
		if(c.topCardId == 0)
			EXPECT_TRUE(line.ends_with("pile cleared Player1")) << c.name << ": " << line;
		else
			EXPECT_TRUE(line.find(" " + std::to_string(c.topCardId) + " ") != std::string::npos
						&& line.ends_with("(pile of " + std::to_string(c.count) + ")"))
				<< c.name << ": " << line;
	}
}

}  // namespace
}  // namespace gridiron
