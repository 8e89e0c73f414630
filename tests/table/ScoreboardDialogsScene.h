// ScoreboardDialogsScene.h
// The scoreboard, drive-summary and pre-play scenes of the content loaded into a headless
// engine of a given screen size, with a match controller on its own object wired to fake team
// decks and in-play piles (San Francisco is Player1, New England Player2), and time stepped
// by hand at 1/60 s.
#pragma once

#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace gridiron::test {

class ScoreboardDialogsScene : public testing::Test {
protected:
	void Load(const std::string &sceneName, int width = 1920, int height = 1200)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine::Screen::Of(engine).SetSize(width, height);
		engine::SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content").Install(engine);
		engine.Scenes().LoadScene(sceneName);
		runner.RunFrames(1);
		scene = &engine.Scenes().ActiveScene();
		control = &scene->CreateObject("GameControl").AddComponent<GameControl>();
		control->gameType = GameType::SoloVsAI;
		control->gameState = GameStates::NormalPlay;
		control->activeTeam = Players::Player2;
		control->half = 1;
		control->player1FieldPosition = 45;
		control->player2FieldPosition = 45;
		team1.team = TeamInfo::Teams::SanFrancisco;
		team2.team = TeamInfo::Teams::NewEngland;
		control->player1Deck = &team1;
		control->player2Deck = &team2;
		control->player1InPlay = &inPlay1;
		control->player2InPlay = &inPlay2;
	}

	engine::SceneObject &Find(const std::string &path) const
	{
		engine::SceneObject *found = scene->Find(path, true);
		if(!found)
			throw std::logic_error("no object " + path);
		return *found;
	}
	template <class T>
	T &Get(const std::string &path) const
	{
		T *found = Find(path).GetComponent<T>();
		if(!found)
			throw std::logic_error("no component on " + path);
		return *found;
	}

	// Starts a routine on the match controller's object, as the match does.
	template <class T>
	engine::RoutineHandle Start(engine::Task<T> task)
	{
		return control->StartRoutine(std::move(task), "test");
	}
	// Runs until the routine ends; returns the seconds it took.
	double RunToEnd(const engine::RoutineHandle &routine, int frameBudget = 1200)
	{
		const double start = engine.Now();
		runner.RunUntil([&] { return routine.IsDone(); }, frameBudget, "the routine");
		return engine.Now() - start;
	}

	engine::Engine engine;
	engine::HeadlessRunner runner{engine};
	engine::Scene *scene = nullptr;
	GameControl *control = nullptr;
	FakePile team1;
	FakePile team2;
	FakePile inPlay1;
	FakePile inPlay2;
};

}  // namespace gridiron::test
