// PracticeMatchLessonsTest.cpp
// The practice match from the tutorial's launch to halftime, played headless on the GamePlay
// table: the scripted player answers the match's dialogs and plays its cards, and a student does
// what each lesson asks, pressing Next at every text step (Prev once where a step puts the table
// back), making the move an action step waits for (a tap on a card, the saved audible's view and
// back, DESMOND KARLE found, GORDON BRISKMAN taken, the offensive audibles, the play's
// direction) and trying Run Play once in lesson 32. Every step the student sees is one line of
// LessonWalk.h, compared with the golden transcript practice-match-first-half.txt.
#include "core/DeckCard.h"
#include "core/GameSettings.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/LogCapture.h"
#include "table/HandManager.h"
#include "table/InjuryDraftPool.h"
#include "table/MatchActions.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/ZoomDialog.h"
#include "tests/tutorial/LessonWalk.h"
#include "tutorial/TutorialBadPlayNotify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

using S = TutorialStates;
using Players = GameControl::Players;

MatchTestTable::Options PracticeMatch()
{
	MatchTestTable::Options options = MatchTestTable::AsLoaded();
	options.answers = {
		.preferred = {"NoButtonPressed", "SinglePointButtonPressed", "defenseYardsButtonPressed"},
		.audibleToSave = 26,
		.advancesLessons = false,
		.followsLessonPlan = true};
	return options;
}

// Does what the lessons ask, once per step shown, and notes each step in the walk.
class Student {
public:
	Student(MatchTestTable &table, LessonWalk &walk)
		: table(table)
		, walk(walk)
		, dialog(walk.dialog)
	{}

	// The first step of each lesson opened, in order, and the match's phase then.
	std::vector<S> opened;
	std::vector<GameControl::GameStates> phaseAtOpening;
	// The refusal notices seen, with the step shown under them.
	std::vector<std::pair<S, std::string>> refusals;

	// Once a frame, before the scripted player.
	void Look()
	{
		const bool shown = dialog.GetObject().IsActiveSelf();
		if(!shown)
		{
			if(wasShown)
				walk.lines.push_back(walk.ClosedLine());
			wasShown = false;
			seen.reset();
			return;
		}
		if(!wasShown)
		{
			opened.push_back(dialog.currentStep);
			phaseAtOpening.push_back(table.control->gameState);
		}
		wasShown = true;
		if(Refusal())
			return;
		if(!dialog.nextButton->interactable || (seen && *seen == dialog.currentStep))
			return;
		seen = dialog.currentStep;
		walk.lines.push_back(walk.Line());
		if(walk.NavShown())
		{
			// Where a step puts the table back on the way back, the student goes back once.
			if(kPrevAt.contains(dialog.currentStep) && !wentBack.contains(dialog.currentStep)
				&& dialog.prevButton->IsInteractable())
			{
				wentBack.insert(dialog.currentStep);
				walk.lines.push_back("  Prev");
				dialog.prevButton->Press();
			}
			// Lesson 32 asks for no move: the student tries Run Play once anyway.
			else if(dialog.currentStep == S::Section32_1 && !triedRunPlay)
			{
				triedRunPlay = true;
				walk.lines.push_back("  Run Play");
				table.control->resolvePlayNotify->runPlayButton->Press();
				Refusal();
			}
			else
				dialog.nextButton->Press();
			seen.reset();
			return;
		}
		Act(dialog.currentStep);
	}

private:
	// The steps where the Parts test a way back.
	inline static const std::set<S> kPrevAt = {
		S::Section4_2, S::Section6_3, S::Section10_4, S::Section22_2, S::Section29_2, S::Section33_5};

	// A refusal notice up: noted once and closed with its OK.
	bool Refusal()
	{
		TutorialBadPlayNotify *notice = walk.tutorial.tutorialBadPlayNotify.Get();
		if(!notice || !notice->GetObject().IsActiveInHierarchy())
		{
			// The frame the notice has gone, the lesson dialog still stands aside.
			const bool closing = refusalNoted;
			refusalNoted = false;
			return closing;
		}
		if(!refusalNoted)
		{
			refusalNoted = true;
			const std::string text = notice->textArea ? notice->textArea->text : "";
			refusals.emplace_back(dialog.currentStep, text);
			walk.lines.push_back(
				"  refused at " + std::string(TutorialStateName(dialog.currentStep)) + " | " + text);
			return true;
		}
		if(engine::Button *ok = notice->GetObject().GetComponentInChildren<engine::Button>();
			ok && ok->Press())
			seen.reset();
		return true;
	}

	PlayerHand &Hand() { return table.Hand(Players::Player1); }
	HandManager &Manager()
	{
		return *dynamic_cast<HandManager *>(table.control->GetHandManager(Players::Player1));
	}
	void Act(S step)
	{
		GameControl &control = *table.control;
		switch(step)
		{
		case S::Section4_1C:
			Hand().Zoom(Hand().cards.front()->cardId);
			break;
		case S::Section4_1G:
			dialog.zoomDialog->closeButton->Press();
			break;
		case S::Section5_1_2:
			Manager().viewAudibleButton->Press();
			break;
		case S::Section5_1_3:
			Manager().viewHandButton->Press();
			break;
		case S::Section10_5:
		{
			// A touch of DESMOND KARLE, let go again.
			auto &selectable = *Hand().GetCardForId(5)->GetObject().GetComponent<engine::FingerSelectable>();
			selectable.Select(*std::make_shared<engine::Finger>(1, engine::Vec2{}, 0.0, false));
			selectable.Deselect();
			break;
		}
		case S::Section16B_3:
			if(DeckCard *replacement = control.injuryDraftPool->GetCardForId(95))
				table.Start(MatchActions::Of(&control).ResolveInjuryReplacement(*replacement), "replacement");
			break;
		case S::Section17_3:
		case S::Section26_9:
			control.resolvePlayNotify->offensiveAudibleButton->Press();
			break;
		case S::Section28_5:
			control.resolvePlayNotify->rightPlayButton->Press();
			break;
		case S::Section28_7:
			control.resolvePlayNotify->middlePlayButton->Press();
			break;
		default:
			break;  // the scripted player makes the move (the toss, Run Play, Continue, the penalty)
		}
	}

	MatchTestTable &table;
	LessonWalk &walk;
	TutorialScriptedDialog &dialog;
	std::optional<S> seen;  // the step noted and acted on
	bool wasShown = false;
	bool refusalNoted = false;
	bool triedRunPlay = false;
	std::set<S> wentBack;
};

// Runs the match until the condition holds; a failure comes soon after the last step shown,
// since each step must follow the one before within a short budget.
void RunUntilWithSteps(MatchTestTable &table, const LessonWalk &walk, const std::function<bool()> &done)
{
	constexpr int kFramesPerStep = 60 * 60;
	while(!done())
	{
		const std::size_t noted = walk.lines.size();
		table.runner.RunUntil([&] { return done() || walk.lines.size() != noted; }, kFramesPerStep,
			"the next lesson step after: "
				+ (walk.lines.empty() ? std::string("the launch") : walk.lines.back()));
	}
}

TEST(PracticeMatchLessonsTest, FromTheLaunchToHalftimeEveryStepMatchesTheTranscript)
{
	MatchTestTable table(PracticeMatch());
	LessonWalk walk(table);
	Student student(table, walk);
	table.LookEachFrame([&] { student.Look(); });
	table.engine.Store().SetInt("showedPrivacyPolicy", 1);
	GameSettings &launch =
		table.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
	launch.launchType = GameSettings::LaunchTypes::Tutorial;
	launch.team1 = TeamInfo::Teams::SanFrancisco;
	launch.team2 = TeamInfo::Teams::NewEngland;
	launch.gameStartType = GameControl::StartType::PrebuiltTeams;
	launch.gameType = GameControl::GameType::SoloVsAI;
	launch.soloMode = GameControl::SoloMode::SingleGame;
	engine::LogCapture log;
	engine::RoutineHandle setup = table.Start(table.control->Setup(), "GameControl.Setup");

	// To the close of lesson 35, at halftime; the transcript holds lessons 1 to 26 and on.
	ASSERT_NO_THROW(RunUntilWithSteps(
		table, walk, [&] { return !walk.lines.empty() && walk.lines.back().starts_with("End35 | closed"); }));
	walk.ExpectTranscript("practice-match-first-half");

	// Every lesson of the first half, in the schedule's order; the helmet-defence lesson at the
	// half's last play.
	const std::vector<S> firstHalf = {S::Section1_1, S::Section2_1, S::Section3_1, S::Section4_1,
		S::Section5_1, S::Section6_1, S::Section7_1, S::Section9_1, S::Section10_1, S::Section12_1,
		S::Section14_1, S::Section15_1, S::Section17_1, S::Section18_1, S::Section19_1, S::Section20_1,
		S::Section21_1, S::Section21B_1, S::Section22_1, S::Section23_1, S::Section24_1, S::Section24B_1,
		S::Section25_1, S::Section26_1, S::Section27_1, S::Section28_1, S::SectionTwoPtConv_1, S::Section29_1,
		S::Section30_1, S::Section30B_1, S::Section31_1, S::Section32_1, S::Section33_1, S::HelmetDefense_1,
		S::Section34_1, S::Section35_1};
	std::vector<std::string> opened, expected;
	for(S step : student.opened)
		opened.emplace_back(TutorialStateName(step));
	for(S step : firstHalf)
		expected.emplace_back(TutorialStateName(step));
	EXPECT_EQ(::testing::PrintToString(opened), ::testing::PrintToString(expected));
	const auto helmet = std::find(student.opened.begin(), student.opened.end(), S::HelmetDefense_1);
	ASSERT_NE(helmet, student.opened.end());
	EXPECT_EQ(student.phaseAtOpening[static_cast<std::size_t>(helmet - student.opened.begin())],
		GameControl::GameStates::LastPlayOfHalf);

	// Run Play pressed in lesson 32 is refused with its words and the lesson goes on.
	ASSERT_EQ(student.refusals.size(), 1u);
	EXPECT_EQ(student.refusals[0].first, S::Section32_1);
	EXPECT_EQ(student.refusals[0].second,
		TutorialBadPlayNotify::Text(TutorialHooks::BadPlay::BadRunPlayDuringAudibleLesson));

	// The human's script runs out at the half's last play, after lesson 33: that play is the
	// player's own, and the half still ends.
	const std::vector<std::string> &lines = log.Lines();
	const auto lesson33 = std::find(lines.begin(), lines.end(),
		"Tutorial.ShowScriptedAdvice() - displaying tutorial section Section33_1");
	const auto playedOut = std::find(lines.begin(), lines.end(),
		"TutorialCardPlayRecommendations.GetRecommendation() - the script of player 1 is played out");
	ASSERT_NE(playedOut, lines.end());
	EXPECT_LT(lesson33 - lines.begin(), playedOut - lines.begin());
	EXPECT_EQ(std::count(lines.begin(), lines.end(), *playedOut), 1);

	// The lead of a field goal that lesson 35 speaks of.
	EXPECT_EQ(table.control->player1Score, 13);
	EXPECT_EQ(table.control->player2Score, 10);

	// Every step of the first half has its row and its text.
	for(const std::string &line : lines)
		EXPECT_FALSE(line.starts_with("TutorialScriptedDialog.ShowStep() - no lesson step")) << line;
	for(const std::string &line : walk.lines)
		EXPECT_FALSE(line.ends_with("| ")) << "a step without a text: " << line;
	(void)setup;
}

}  // namespace
}  // namespace gridiron::test
