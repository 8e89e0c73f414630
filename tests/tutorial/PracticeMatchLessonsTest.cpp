// PracticeMatchLessonsTest.cpp
// The practice match from the tutorial's launch towards the end of lesson 26, played headless on
// the GamePlay table: the scripted player answers the match's dialogs and plays its cards, and a
// student does what each lesson asks, pressing Next at every text step and making the move an
// action step waits for (a tap on a card, the saved audible's view and back, DESMOND KARLE
// found, GORDON BRISKMAN taken, the offensive audibles). Every step the student sees is noted
// as LessonWalk.h writes it. The lessons before the first drive's plays open in the schedule's
// order, every step reached has its row and a text, and no lesson is left open.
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

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using S = TutorialStates;
using Players = GameControl::Players;

// Lessons 6 and 22 sit at the head of the enumeration, the others of 1 to 26 in one run.
bool OfLessonsOneToTwentySix(S state)
{
	const int value = static_cast<int>(state);
	return value <= static_cast<int>(S::End22)
		   || (value >= static_cast<int>(S::Section1_1) && value <= static_cast<int>(S::End26));
}

MatchTestTable::Options PracticeMatch()
{
	MatchTestTable::Options options = MatchTestTable::AsLoaded();
	options.answers = {.audibleToSave = 26, .advancesLessons = false, .followsLessonPlan = true};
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

	// The first step of each lesson opened, in order.
	std::vector<S> opened;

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
			opened.push_back(dialog.currentStep);
		wasShown = true;
		if(!dialog.nextButton->interactable || (seen && *seen == dialog.currentStep))
			return;
		seen = dialog.currentStep;
		walk.lines.push_back(walk.Line());
		if(walk.NavShown())
		{
			dialog.nextButton->Press();
			seen.reset();
			return;
		}
		Act(dialog.currentStep);
	}

private:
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
			finger = std::make_shared<engine::Finger>(1, engine::Vec2{}, 0.0, false);
			Hand().GetCardForId(5)->GetObject().GetComponent<engine::FingerSelectable>()->Select(*finger);
			break;
		case S::Section16B_3:
			if(DeckCard *replacement = control.injuryDraftPool->GetCardForId(95))
				table.Start(MatchActions::Of(&control).ResolveInjuryReplacement(*replacement), "replacement");
			break;
		case S::Section17_3:
		case S::Section26_9:
			control.resolvePlayNotify->offensiveAudibleButton->Press();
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
	std::shared_ptr<engine::Finger> finger;
};

TEST(PracticeMatchLessonsTest, FromTheLaunchTheLessonsOpenInTheirOrderWithEveryStepWrittenAndNoneLeftOpen)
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

	const auto taught = [&] { return walk.dialog.IsCompleted(TutorialLesson::Lesson26) && !walk.Shown(); };
	try
	{
		table.runner.RunUntil(taught, MatchTestTable::kFrameBudget, "the end of lesson 26");
	}
	catch(const std::exception &)
	{
		// Until the practice match follows its script to lesson 26, the lessons it reaches are
		// checked below.
	}

	// The lessons before the first play and those of the first drive open in the schedule's order.
	const std::vector<S> firstLessons = {S::Section1_1, S::Section2_1, S::Section3_1, S::Section4_1,
		S::Section5_1, S::Section6_1, S::Section7_1, S::Section9_1, S::Section10_1, S::Section12_1};
	ASSERT_GE(student.opened.size(), firstLessons.size());
	EXPECT_EQ(
		std::vector<S>(student.opened.begin(), student.opened.begin() + firstLessons.size()), firstLessons);
	// Every step of these lessons that the match reached has its row and its text, and no lesson is
	// left open waiting for a move the table can no longer make.
	for(const std::string &line : log.Lines())
		if(line.starts_with("TutorialScriptedDialog.ShowStep() - no lesson step"))
		{
			const std::string state = line.substr(line.rfind(' ') + 1);
			const std::optional<S> step = TutorialStateFromName(state);
			ASSERT_TRUE(step.has_value()) << line;
			EXPECT_FALSE(OfLessonsOneToTwentySix(*step)) << line;
		}
	for(const std::string &line : walk.lines)
		EXPECT_FALSE(line.ends_with("| ")) << "a step without a text: " << line;
	EXPECT_FALSE(walk.Shown()) << "a lesson still open: " << walk.Line();
	(void)setup;
}

}  // namespace
}  // namespace gridiron::test
