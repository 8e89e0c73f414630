// TutorialTest.cpp
// The tutorial controller as the match's port: found on the match controller's object, tutorial
// mode switched on once, the lesson step and the flags read from the lesson dialog (no step
// outside tutorial mode, the last lesson's step after it has closed), the dialog's showing,
// and a lesson taught already passing its hook.
#include "tests/tutorial/TutorialTestScene.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gridiron::test
