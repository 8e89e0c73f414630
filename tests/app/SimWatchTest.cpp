// SimWatchTest.cpp
// Which debug lines the watcher of a simulated match shows: the stand-ins' wherever their
// words are, the lessons' and the coach's by how they begin.
#include "app/SimWatch.h"

#include <gtest/gtest.h>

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
	// Near misses mark the borders: a comma inside "not built, yet" breaks the phrase, and
	// "AI.ShouldTryFieldGoal()" is hidden until " - " and a result follow it.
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

}  // namespace
}  // namespace gridiron
