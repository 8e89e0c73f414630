// LessonBeforeAnswerTest.cpp
// A dialog whose reveal is followed by a lesson cannot be answered before that lesson is up:
// a press at the earliest frame, during the fade-in, would close the dialog under a lesson still
// to come and the lesson's action step would then talk over nothing. Outside tutorial mode the
// same dialog takes the press as soon as its button shows.
#include "engine/Button.h"
#include "table/CoinFlipGoFirst.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/InjuryNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/ResolvePlayNotify.h"
#include "tests/match/MatchTestTable.h"
#include "tests/tutorial/LessonTestTable.h"
#include "tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using Lesson = TutorialLesson;
using Step = TutorialStates;

struct Case {
	const char *name;
	Players offence;  // the side whose card is previewed
	std::set<Lesson> taught;
	Step lesson;  // the lesson the dialog's hook opens
	std::function<engine::Task<>(GameControl &)> show;
	std::function<engine::Button *(GameControl &)> answer;
	std::function<engine::SceneObject &(GameControl &)> dialog;
};

engine::Task<> Preview(GameControl &control)
{
	return control.PreviewAndResolvePlay();
}

engine::Button *ButtonIn(engine::SceneObject &object)
{
	return object.GetComponentInChildren<engine::Button>(true);
}

engine::SceneObject &PreviewDialog(GameControl &control)
{
	return control.resolvePlayNotify->GetObject();
}

const std::vector<Case> &Cases()
{
	static const std::vector<Case> cases = {
		{"Run Play on our preview (lesson 7)", Players::Player1, {}, Step::Section7_1, Preview,
			[](GameControl &c) { return c.resolvePlayNotify->runPlayButton.Get(); }, PreviewDialog},
		{"Continue on New England's preview (lesson 12)", Players::Player2, {Lesson::Lesson7},
			Step::Section12_1, Preview,
			[](GameControl &c) { return c.resolvePlayNotify->continueButton.Get(); }, PreviewDialog},
		{"OK on the no-penalty notice (lesson 15)", Players::Player1, {}, Step::Section15_1,
			[](GameControl &c) { return c.noPenaltyNotify->ShowDialog(1); },
			[](GameControl &c) { return ButtonIn(c.noPenaltyNotify->GetObject()); },
			[](GameControl &c) -> engine::SceneObject & { return c.noPenaltyNotify->GetObject(); }},
		{"OK on the injury notice (lesson 13)", Players::Player1, {}, Step::Section13_1,
			[](GameControl &c) { return c.injuryNotify->ShowDialog(1, 5); },
			[](GameControl &c) { return c.injuryNotify->okButton.Get(); },
			[](GameControl &c) -> engine::SceneObject & { return c.injuryNotify->GetObject(); }},
	};
	return cases;
}

// The preview of a run between two cards of the decks, with the offence named.
void SetUpPlay(MatchTestTable &table, Players offence)
{
	GameControl &control = *table.control;
	control.activeTeam = GameControl::OtherTeam(offence);
	table.PutInPlay(offence, {offence == Players::Player1 ? 5 : 39});
	table.PutInPlay(control.activeTeam, {offence == Players::Player1 ? 39 : 5});
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});
}

// Presses the answer before every frame until it takes; answers whether the lesson dialog was
// up at that press. Fails when the press never takes.
bool PressAtTheEarliestFrame(MatchTestTable &table, engine::Button *button, const engine::SceneObject *lesson)
{
	for(int frame = 0; frame < 60 * 30; ++frame)
	{
		if(button->Press())
			return lesson && lesson->IsActiveInHierarchy();
		table.runner.RunFrames(1);
	}
	ADD_FAILURE() << "the answer never took a press";
	return false;
}

TEST(LessonBeforeAnswerTest, InTutorialModeTheAnswerWaitsForTheDialogsLesson)
{
	for(const Case &c : Cases())
	{
		SCOPED_TRACE(c.name);
		MatchTestTable::Options options = LessonTestTable::Defaults();
		options.answered = false;
		LessonTestTable lessons(options);
		GameControl &control = *lessons.table.control;
		// The lesson lets the player answer at once and ends when the dialog has gone.
		engine::SceneObject &dialog = c.dialog(control);
		auto script = std::make_shared<TutorialScript>();
		TutorialStep answerNow;
		answerNow.kind = TutorialStep::Kind::Action;
		answerNow.enableNormalPlay = true;
		answerNow.until = [&dialog](TutorialScriptedDialog &) { return !dialog.IsActiveSelf(); };
		script->Add(c.lesson, answerNow);
		lessons.dialog.SetScript(script);
		for(Lesson taught : c.taught)
			lessons.dialog.SetCompleted(taught);
		SetUpPlay(lessons.table, c.offence);

		engine::RoutineHandle shown = lessons.table.Start(c.show(control), c.name);
		engine::Button *answer = c.answer(control);
		ASSERT_NE(answer, nullptr);
		EXPECT_TRUE(PressAtTheEarliestFrame(lessons.table, answer, &lessons.dialog.GetObject()))
			<< "the dialog was answered before its lesson was up";
		lessons.table.RunUntil([&] { return !lessons.Shown(); }, "the lesson closed");
		shown.Stop();
	}
}

// Lesson 2 opens over the go-first question of the coin toss and allows only the first-half
// choice; while the question grows in, before the lesson is up, neither choice is taken (the
// practice match's script cannot play from a second-half choice).
TEST(LessonBeforeAnswerTest, InTutorialModeTheGoFirstChoiceWaitsForLessonTwo)
{
	MatchTestTable::Options options = LessonTestTable::Defaults();
	options.answered = false;
	LessonTestTable lessons(options);
	GameControl &control = *lessons.table.control;
	std::optional<Players> first;
	engine::RoutineHandle toss =
		lessons.table.Start(control.CoinFlip([&first](Players team) { first = team; }), "coin toss");
	PressAtTheEarliestFrame(lessons.table, ButtonIn(control.coinFlipHeadsTailsDialog->GetObject()), nullptr);

	engine::SceneObject &question = control.coinFlipGoFirstDialog->GetObject();
	engine::Button &firstHalf = *question.Find("FirstHalfButton")->GetComponent<engine::Button>();
	engine::Button &secondHalf = *question.Find("SecondHalfButton")->GetComponent<engine::Button>();
	bool lessonSeen = false;
	for(int frame = 0; frame < 60 * 10 && !first; ++frame)
	{
		EXPECT_FALSE(secondHalf.Press()) << "the second-half choice was taken at frame " << frame;
		lessonSeen = lessons.Shown() && lessons.Step() == Step::Section2_1;
		if(lessonSeen)
		{
			EXPECT_TRUE(firstHalf.Press());
			break;
		}
		EXPECT_FALSE(firstHalf.Press())
			<< "the first-half choice was taken before lesson 2, at frame " << frame;
		lessons.table.runner.RunFrames(1);
	}
	EXPECT_TRUE(lessonSeen) << "lesson 2 never opened";
	lessons.table.RunUntil([&first] { return first.has_value(); }, "the coin toss ended");
	EXPECT_EQ(first, Players::Player1);
	toss.Stop();
}

TEST(LessonBeforeAnswerTest, OutsideTutorialModeTheAnswerTakesAsSoonAsItShows)
{
	for(const Case &c : Cases())
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table({.answered = false});
		GameControl &control = *table.control;
		SetUpPlay(table, c.offence);
		engine::RoutineHandle shown = table.Start(c.show(control), c.name);
		engine::Button *answer = c.answer(control);
		ASSERT_NE(answer, nullptr);
		EXPECT_FALSE(PressAtTheEarliestFrame(table, answer, nullptr));
		shown.Stop();
	}
}

}  // namespace
}  // namespace gridiron
