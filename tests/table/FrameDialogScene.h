// FrameDialogScene.h
// One of the match frame's dialog files (the coin toss, the audible panels, the box score)
// loaded into a headless 1920 x 1200 engine, with a match controller on its own object whose
// teams are San Francisco (Player1) and New England (Player2), a tutorial that tests switch on
// and hold, match actions that record what the dialogs start, and time stepped by hand.
#pragma once

#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Wait.h"
#include "table/MatchActions.h"
#include "table/TutorialHooks.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron::test {

// Records the refused moves; the routine form waits until the test releases it.
class FrameTutorial : public engine::Component, public TutorialHooks {
public:
	bool IsTutorialEnabled() const override { return enabled; }
	void BadPlayDetected(BadPlay mode) override { badPlays.push_back(mode); }
	engine::Task<> BadPlayDetectedRoutine(BadPlay mode) override
	{
		badPlays.push_back(mode);
		released = false;
		co_await engine::Until([this] { return released; });
	}

	bool enabled = false;
	bool released = false;
	std::vector<BadPlay> badPlays;
};

// The controller's side of the dialogs' buttons, counting each call.
class FrameActions : public engine::Component, public MatchActions {
public:
	void RefuseAudibleSave() override { ++refusals; }
	engine::Task<> CancelOffensiveAudible() override
	{
		++cancels;
		co_return;
	}

	int refusals = 0;
	int cancels = 0;
};

class FrameDialogScene : public testing::Test {
protected:
	explicit FrameDialogScene(const std::string &sceneName)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine::Screen::Of(engine).SetSize(1920, 1200);
		engine::SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content").Install(engine);
		engine.Scenes().LoadScene(sceneName);
		runner.RunFrames(1);
		scene = &engine.Scenes().ActiveScene();
		engine::SceneObject &controlObject = scene->CreateObject("GameControl");
		control = &controlObject.AddComponent<GameControl>();
		actions = &controlObject.AddComponent<FrameActions>();
		tutorial = &controlObject.AddComponent<FrameTutorial>();
		team1.team = TeamInfo::Teams::SanFrancisco;
		team2.team = TeamInfo::Teams::NewEngland;
		control->player1Deck = &team1;
		control->player2Deck = &team2;
		control->gameType = GameControl::GameType::SoloVsAI;
		control->half = 1;
	}

	engine::SceneObject &Find(const std::string &path) const
	{
		engine::SceneObject *found = scene->Find("Canvas/" + path, true);
		if(!found)
			throw std::logic_error("no object " + path);
		return *found;
	}
	template <class T>
	T &Dialog(const std::string &path) const
	{
		return *Find(path).GetComponent<T>();
	}
	void Press(const std::string &path)
	{
		ASSERT_TRUE(Find(path).GetComponent<engine::Button>()->Press()) << path;
	}

	// Runs a routine on the controller until it ends.
	void RunToEnd(engine::Task<> task, const std::string &what)
	{
		engine::RoutineHandle handle = control->StartRoutine(std::move(task), what);
		runner.RunUntil([&] { return handle.IsDone(); }, 600, what);
	}
	void RunUntilHidden(const std::string &path)
	{
		engine::SceneObject &object = Find(path);
		runner.RunUntil([&] { return !object.IsActiveSelf(); }, 600, path + " hidden");
	}

	engine::Engine engine;
	engine::HeadlessRunner runner{engine, 1. / 16.};
	engine::Scene *scene = nullptr;
	GameControl *control = nullptr;
	FrameActions *actions = nullptr;
	FakePile team1, team2;
	FrameTutorial *tutorial = nullptr;  // off until a test switches it on
};

}  // namespace gridiron::test
