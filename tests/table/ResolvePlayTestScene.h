// ResolvePlayTestScene.h
// The play-resolution dialog loaded from its scene file into a headless 1920 x 1200 engine,
// with a match controller on its own object wired to fake piles and hand views (Player1 on
// offence against the computer unless a test says otherwise), presses through the event
// system, and time stepped by hand.
#pragma once

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FingerScript.h"
#include "engine/HeadlessRunner.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "engine/Wait.h"
#include "table/ResolvePlayNotify.h"
#include "table/TutorialHooks.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {

// A tutorial that can be switched on at a lesson step and records what the dialog asks of it.
// Its lesson hook ends at once outside tutorial mode, as the real one does, and otherwise
// waits until the test releases it.
class FakeTutorial : public engine::Component, public TutorialHooks {
public:
	bool IsTutorialEnabled() const override { return enabled; }
	std::optional<TutorialStates> CurrentStep() const override { return step; }
	bool IsLessonCompleted(TutorialLesson lesson) const override
	{
		return lesson == TutorialLesson::LessonHelmetDefense && helmetLessonDone;
	}
	void BadPlayDetected(BadPlay mode) override { badPlays.push_back(mode); }
	engine::Task<> ShowScriptedAdvice(TutorialStates startState) override
	{
		lessons.push_back(startState);
		if(enabled)
			co_await engine::Until([this] { return lessonReleased; });
	}

	bool enabled = false;
	std::optional<TutorialStates> step;
	bool helmetLessonDone = false;
	bool lessonReleased = false;
	std::vector<BadPlay> badPlays;
	std::vector<TutorialStates> lessons;
};

class ResolvePlayScene : public testing::Test {
protected:
	ResolvePlayScene()
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine::Screen::Of(engine).SetSize(1920, 1200);
		engine::SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content").Install(engine);
		engine.Scenes().LoadScene("dialogs/ResolvePlay");
		runner.RunFrames(1);
		scene = &engine.Scenes().ActiveScene();
		dialog = Find("ResolvePlayCanvas/ResolvePlayNotify").GetComponent<ResolvePlayNotify>();
		engine::SceneObject &controlObject = scene->CreateObject("GameControl");
		control = &controlObject.AddComponent<GameControl>();
		tutorial = &controlObject.AddComponent<FakeTutorial>();
		control->gameType = GameType::SoloVsAI;
		control->gameState = GameStates::NormalPlay;
		control->activeTeam = Players::Player2;
		control->half = 1;
		control->player1FieldPosition = 45;
		control->player2FieldPosition = 45;
		control->player1InPlay = &inPlay1;
		control->player2InPlay = &inPlay2;
		control->player1HandManager = &hand1;
		control->player2HandManager = &hand2;
		control->player1DriveSummary.emplace_back();
		control->player2DriveSummary.emplace_back();
		inPlay1.cardCount = 1;
		inPlay2.cardCount = 1;
		hand1.handCards = 10;
		hand2.handCards = 10;
		dialog->gameControl = engine::Ref<GameControl>(*control);
		dialog->isOffensiveAudiblePossible = [this] { return audiblePossible; };
	}

	engine::SceneObject &Find(const std::string &path) const
	{
		engine::SceneObject *found = scene->Find(path, true);
		if(!found)
			throw std::logic_error("no object " + path);
		return *found;
	}
	engine::SceneObject &Part(const std::string &path) const
	{
		return Find("ResolvePlayCanvas/ResolvePlayNotify/" + path);
	}

	// The offensive card is id 1 and the defensive card id 2.
	void UseCards(std::vector<PlayerCard> cards)
	{
		dictionary = std::make_unique<PlayerCardDictionary>(std::move(cards));
		control->playerDictionary = dictionary.get();
		dialog->playerDictionary = dictionary.get();
	}

	// Shows the dialog and runs until its reveal has ended.
	void Show(int offensiveCardId = kOffenceCard, int defensiveCardId = kDefenceCard)
	{
		engine::RoutineHandle reveal =
			control->StartRoutine(dialog->ShowDialog(offensiveCardId, defensiveCardId), "test.ShowDialog");
		runner.RunUntil([&] { return reveal.IsDone(); }, 600, "the reveal");
	}

	// A press on the centre of an object's rectangle, through input and the event system.
	void Tap(engine::SceneObject &object)
	{
		std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(object);
		ASSERT_TRUE(area.has_value()) << object.GetName();
		engine::FingerScript script(engine);
		script.Tap(0, area->Centre());
		runner.RunUntil([&] { return script.IsDone(); }, 10, "the tap");
		runner.RunFrames(1);
	}

	static std::string LabelOf(const engine::SceneObject &panel)
	{
		return panel.GetComponentInChildren<engine::Text>(true)->text;
	}
	static engine::Color ColorOf(const engine::SceneObject &object)
	{
		return object.GetComponent<engine::Image>()->color;
	}
	engine::Button &ButtonAt(const std::string &path) const
	{
		return *Part(path).GetComponent<engine::Button>();
	}

	engine::Engine engine;
	engine::HeadlessRunner runner{engine};
	engine::Scene *scene = nullptr;
	ResolvePlayNotify *dialog = nullptr;
	GameControl *control = nullptr;
	std::unique_ptr<PlayerCardDictionary> dictionary;
	FakePile inPlay1, inPlay2;
	FakeHandRows hand1, hand2;
	FakeTutorial *tutorial = nullptr;  // on the controller's object
	bool audiblePossible = true;
};

}  // namespace gridiron::test
