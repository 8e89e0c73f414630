// TutorialTest.cpp
// The tutorial controller as the match's port: found on the match controller's object, tutorial
// mode switched on once, the lesson step and the flags read from the lesson dialog (no step
// outside tutorial mode, the last lesson's step after it has closed), the dialog's showing,
// and the stand-ins of the recommendations and refusals, silent outside tutorial mode.
#include "tests/tutorial/TutorialTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

class TutorialTest : public TutorialTestScene {};

TEST_F(TutorialTest, TheMatchFindsTheControllerAndReadsTheDialogThroughIt)
{
	EXPECT_EQ(&MatchTutorial::Of(control), &tutorialController);
	tutorialController.tutorialEnabled = false;
	EXPECT_FALSE(tutorialController.IsTutorialEnabled());
	EXPECT_EQ(tutorialController.CurrentStep(), std::nullopt);
	tutorialController.EnableTutorialMode();
	EXPECT_TRUE(tutorialController.IsTutorialEnabled());
	EXPECT_EQ(tutorialController.CurrentStep(), S::Section1_1);

	dialog.SetScript(TextLesson(S::Section15_1));
	engine::RoutineHandle lesson = Open(S::Section15_1);
	EXPECT_TRUE(tutorialController.IsTutorialScriptedDialogShown());
	EXPECT_EQ(tutorialController.CurrentStep(), S::Section15_1);
	PressNext();
	runner.RunUntil([&] { return lesson.IsDone(); }, 20, "lesson 15 closed");
	EXPECT_FALSE(tutorialController.IsTutorialScriptedDialogShown());
	EXPECT_EQ(tutorialController.CurrentStep(), S::End15);
	EXPECT_TRUE(tutorialController.IsLessonCompleted(TutorialLesson::Lesson15));
	EXPECT_TRUE(tutorialController.IsLessonCompleted(TutorialLesson::Lesson16));
	EXPECT_FALSE(tutorialController.IsLessonCompleted(TutorialLesson::Lesson17));
	// A hook of a lesson taught already passes.
	EXPECT_TRUE(
		control->StartRoutine(tutorialController.ShowLessonWhenDue(S::Section15_1, TutorialLesson::Lesson15))
			.IsDone());
	EXPECT_FALSE(Shown());
}

TEST_F(TutorialTest, TheRecommendationsAndRefusalsStandInWithOneLineEachOnlyInTutorialMode)
{
	using Move = TutorialHooks::BadPlay;
	const std::vector<std::function<void()>> calls = {
		[&] { tutorialController.BadPlayDetected(Move::BadCardPlay); },
		[&] {
			EXPECT_TRUE(
				control->StartRoutine(tutorialController.BadPlayDetectedRoutine(Move::BadRunPlay)).IsDone());
		},
		[&] { tutorialController.CloseCardPlayAdvice(); },
		[&] {
			EXPECT_TRUE(
				control->StartRoutine(tutorialController.GetTutorialCardPlayRecommendation()).IsDone());
		},
		[&] { tutorialController.ClearCardPlayRecommendation(); },
		[&] { EXPECT_TRUE(tutorialController.FitsLessonPlan(Move::BadAudibleSave, 3)); },
		[&] {
			EXPECT_EQ(tutorialController.ScriptedComputerPlay(GameControl::Players::Player2), std::nullopt);
		},
	};
	for(bool enabled : {false, true})
	{
		tutorialController.tutorialEnabled = enabled;
		for(std::size_t i = 0; i < calls.size(); ++i)
		{
			engine::LogCapture log;
			calls[i]();
			EXPECT_EQ(log.Lines().size(), enabled ? 1u : 0u) << i;
			if(enabled && !log.Lines().empty())
			{
				EXPECT_NE(log.Lines()[0].find("not built yet"), std::string::npos) << log.Lines()[0];
			}
		}
	}
	EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace gridiron::test
