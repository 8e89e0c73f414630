// LateLessonHooksTest.cpp
// The late lessons opened by the match itself from prepared positions of the practice match,
// the dialogs answered by the scripted player: the safety lesson at the preview of a play that
// would end in a safety and not one yard short of it, its texts for the side that threatens
// it; the second overtime round's lesson at the round's start, before its cards; and the end
// of the second half, where a win opens the coach's praise, the card tour and overtime's
// introduction (which levels the score, so overtime and its rules follow) and a loss the
// coach's consolation before the game ends.
#include "core/PlayResult.h"
#include "tests/tutorial/LessonTestTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

using S = TutorialStates;
using L = TutorialLesson;
using Players = GameControl::Players;

// The lessons whose first states the log names as the gate opened them, in order.
std::vector<std::string> LessonsOpened(const MatchTestTable &table)
{
	const std::string opened = "displaying tutorial section ";
	std::vector<std::string> lessons;
	for(const std::string &line : table.log.Lines())
		if(const std::size_t at = line.find(opened); at != std::string::npos)
			lessons.push_back(line.substr(at + opened.size()));
	return lessons;
}

// The preview lessons before the safety lesson in the chain, and the helmet-defence lesson of
// the notice, taught already, as they are when a safety first comes up.
void TeachThePreviewLessons(LessonTestTable &lessons)
{
	lessons.Teach({L::Lesson7, L::Lesson9, L::Lesson12, L::Lesson14, L::LessonHelmetDefense});
}

TEST(LateLessonHooksTest, TheSafetyLessonOpensAtAPreviewThatWouldEndInASafetyAndNotAYardShort)
{
	for(auto [yardsShort, defends] :
		{std::pair{0, Players::Player2}, std::pair{1, Players::Player2}, std::pair{0, Players::Player1}})
	{
		SCOPED_TRACE(std::to_string(yardsShort) + " yards short");
		LessonTestTable lessons;
		MatchTestTable &table = lessons.table;
		GameControl &control = *table.control;
		TeachThePreviewLessons(lessons);
		control.activeTeam = defends;
		const Players offence = control.GetOffensiveTeam();
		// A plain play that loses yards, the offence's card first.
		const std::optional<std::pair<int, int>> pair = table.FindPair(
			[](int, int, const PlayResult &r) { return r.totalGain < 0 && !r.offReset && !r.turnover; });
		ASSERT_TRUE(pair);
		const auto [offensiveCard, defensiveCard] = *pair;
		const PlayResult preview =
			control.GetPlayResult(control.GetBestOffensivePlay2(offensiveCard, defensiveCard), defensiveCard,
				offensiveCard, true, 0);
		(offence == Players::Player1 ? control.player1FieldPosition : control.player2FieldPosition) =
			55 + preview.totalGain - yardsShort;
		table.PutInPlay(offence, {offensiveCard});
		table.PutInPlay(defends, {defensiveCard});

		// Until a lesson shows, or the scripted player has run the play without one.
		engine::RoutineHandle play =
			table.Start(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");
		table.RunUntil([&] { return lessons.Shown() || play.IsDone(); }, "the preview");
		const std::vector<std::string> opened = LessonsOpened(table);
		if(yardsShort > 0)
		{
			EXPECT_EQ(std::count(opened.begin(), opened.end(), "Safeties_1"), 0);
			continue;
		}
		ASSERT_TRUE(lessons.Shown());
		EXPECT_EQ(lessons.Step(), S::Safeties_1);
		while(lessons.Step() != S::Safeties_5 && !testing::Test::HasFailure())
			lessons.Next();
		EXPECT_EQ(lessons.Text(), defends == Players::Player1 ? "Here, we are threatening a safety."
															  : "Here, New England is threatening a safety.");
	}
}

TEST(LateLessonHooksTest, TheSecondOvertimeRoundOpensItsLessonBeforeItsCards)
{
	LessonTestTable lessons;
	MatchTestTable &table = lessons.table;
	GameControl &control = *table.control;
	table.EnterOvertime(1);
	const int dealt = table.Hand(Players::Player1).GetCardCount();
	engine::RoutineHandle round =
		table.Start(control.SetupForOvertimeRound(), "GameControl.SetupForOvertimeRound");
	table.RunUntil([&lessons] { return lessons.Shown(); }, "the lesson");
	EXPECT_EQ(lessons.Step(), S::Overtime4_1);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), dealt);
	EXPECT_EQ(control.overtimeRound, 1);
	lessons.Next();
	EXPECT_EQ(lessons.Text(), "If the game is still tied after 6 cards, then the game ends as a draw. In the "
							  "playoffs though, overtime "
							  "continues until there is a winner.");
	lessons.Next();
	table.RunUntil([&round] { return round.IsDone(); }, "the round's set-up");
	EXPECT_TRUE(lessons.dialog.IsCompleted(L::LessonOvertime4));
	EXPECT_EQ(control.overtimeRound, 2);
	EXPECT_GT(table.Hand(Players::Player1).GetCardCount(), dealt);
}

// The last play of the second half, quiet, at the score given; the scripted player presses
// Next on every lesson.
class EndOfTheGame {
public:
	EndOfTheGame(int ours, int theirs)
		: lessons(Options())
		, table(lessons.table)
		, control(*table.control)
	{
		const std::optional<std::pair<int, int>> quiet = table.FindQuietPair();
		EXPECT_TRUE(quiet);
		control.half = 2;
		control.SetGameState(GameControl::GameStates::LastPlayOfHalf);
		control.activeTeam = Players::Player2;
		control.player1Score = ours;
		control.player2Score = theirs;
		TeachThePreviewLessons(lessons);
		lessons.Teach({L::LessonSafeties});
		table.PutInPlay(Players::Player1, {quiet->first});
		table.PutInPlay(Players::Player2, {quiet->second});
		table.Start(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");
	}

	static MatchTestTable::Options Options()
	{
		MatchTestTable::Options options = LessonTestTable::Defaults();
		options.answers.advancesLessons = true;
		return options;
	}

	LessonTestTable lessons;
	MatchTestTable &table;
	GameControl &control;
};

TEST(LateLessonHooksTest, AWonGameOpensThePraiseTheTourAndOvertimeWithTheScoreLevelled)
{
	EndOfTheGame end(24, 17);
	end.table.RunUntil(
		[&end] { return end.lessons.dialog.IsCompleted(L::LessonOvertime2); }, "the overtime rules");
	EXPECT_EQ(LessonsOpened(end.table),
		(std::vector<std::string>{"DoSectionGameOverWin_1", "CardTour_1", "Overtime1_1", "Overtime2_1"}));
	EXPECT_EQ(end.control.player1Score, 24);
	EXPECT_EQ(end.control.player2Score, 24);
	EXPECT_EQ(end.control.gameState, GameControl::GameStates::Overtime);
}

TEST(LateLessonHooksTest, ALostGameOpensTheConsolationAndEnds)
{
	EndOfTheGame end(10, 17);
	end.table.RunUntil(
		[&end] { return end.lessons.dialog.IsCompleted(L::LessonGameOverLoss); }, "the consolation");
	end.table.RunUntil(
		[&end] { return end.control.gameState == GameControl::GameStates::GameOver; }, "the end");
	EXPECT_EQ(LessonsOpened(end.table), (std::vector<std::string>{"DoSectionGameOverLoss_1"}));
	EXPECT_EQ(end.control.player2Score, 17);
}

}  // namespace
}  // namespace gridiron::test
