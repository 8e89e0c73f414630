// SplashTestScene.h
// The start scene as the game loads it, headless: content/scenes/Splash.json over a store
// that keeps the last snapshot written, with the recording audio. "GamePlay" is an empty
// stand-in table unless the real one is asked for, and every scene asked for is listed. The
// menus see the saves by their marking keys unless the saves' own check is asked for. The
// constructor stops once the scene is active, before anything in it has started.
#pragma once

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "shell/SavedGameQuery.h"
#include "shell/StartScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gridiron::test {

// A preference store that keeps what its last flush wrote.
class RecordingStore : public engine::PreferenceStore {
public:
	Entries written;

protected:
	bool WriteSnapshot(const Entries &snapshot) override
	{
		written = snapshot;
		return true;
	}
};

// The saves as their marking keys alone tell: what the menus are offered, for tests of the
// menus that need no real saved game behind a button. The saves' own check is the default.
class MarkedSavesQuery : public SavedGameQuery {
public:
	explicit MarkedSavesQuery(engine::Engine &engine)
		: engine(engine)
	{}
	bool SavedGameExists() const override { return engine.Store().GetInt("gameState", -1) != -1; }
	bool SavedSeasonExists() const override { return engine.Store().GetInt("ScheduleCurrentWeek", -1) != -1; }

private:
	engine::Engine &engine;
};

class SplashTestScene {
public:
	// What answers the menus' question of the saves.
	enum class Saves { Marked, Checked };

	static constexpr double kFrame = engine::HeadlessRunner::kDefaultFrameTime;
	// Half a frame: times compared across frames.
	static constexpr double kSlack = kFrame / 2.;

	explicit SplashTestScene(const std::function<void(engine::PreferenceStore &)> &prepare = {},
		bool realMatchTable = false, Saves saves = Saves::Marked)
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		auto owned = std::make_unique<RecordingStore>();
		store = owned.get();
		if(prepare)
			prepare(*store);
		engine.SetStore(std::move(owned));
		if(saves == Saves::Marked)
			SavedGameQuery::Install(engine, std::make_shared<MarkedSavesQuery>(engine));
		audio = &engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader loader(GRIDIRON_SOURCE_DIR "/content");
		// Installed for the content root the table's cards are read under; the factory is ours.
		loader.Install(engine);
		engine.Scenes().SetSceneFactory(
			[this, loader, realMatchTable](engine::Engine &e, const std::string &name) {
				scenesLoaded.push_back(name);
				if(name == "GamePlay" && !realMatchTable)
					return std::make_unique<engine::Scene>(e, name);
				return loader.Load(e, name);
			});
		engine::Input::Of(engine);
		engine.Scenes().LoadScene("Splash");
		runner.RunFrames(1);
	}

	// Objects and components by their path from the scene's roots.
	engine::SceneObject &Object(std::string_view path) const
	{
		engine::SceneObject *object = engine.Scenes().FindObject(path, true);
		if(!object)
			throw std::runtime_error("no object " + std::string(path));
		return *object;
	}
	template <class T>
	T &Get(std::string_view path) const
	{
		T *component = Object(path).GetComponent<T>();
		if(!component)
			throw std::runtime_error("no such component on " + std::string(path));
		return *component;
	}
	bool Shown(std::string_view path) const { return Object(path).IsActiveInHierarchy(); }

	// A press of a button as the event system makes it; false when it could not be pressed.
	bool Press(std::string_view path) { return Get<engine::Button>(path).Press(); }
	// A press that must work, then one frame.
	void Click(std::string_view path)
	{
		if(!Press(path))
			throw std::runtime_error("the button " + std::string(path) + " could not be pressed");
		runner.RunFrames(1);
	}
	// The mouse pressed and lifted over the object within one frame, as a quick click can fall.
	void QuickClick(std::string_view path)
	{
		const std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(Object(path));
		if(!area)
			throw std::runtime_error("no place on the screen for " + std::string(path));
		engine::Input &input = engine::Input::Of(engine);
		input.PressFinger(engine::Input::kMouseFinger, area->Centre());
		input.ReleaseFinger(engine::Input::kMouseFinger);
		runner.RunFrames(1);
	}
	// The mouse pressed and lifted over the background, one frame each.
	void Tap()
	{
		engine::Input &input = engine::Input::Of(engine);
		input.PressFinger(engine::Input::kMouseFinger, {4.f, 600.f});
		runner.RunFrames(1);
		input.ReleaseFinger(engine::Input::kMouseFinger);
		runner.RunFrames(1);
	}

	// The title screen and its running intro.
	StartScreen &Title() const { return Get<StartScreen>("MenuCanvas/TitleScreen"); }
	void FinishIntro()
	{
		runner.RunFrames(1);
		runner.RunUntil([this] { return !Title().IsSequencePlaying(); }, 600, "the intro");
	}
	void RunFor(double seconds) { runner.RunFor(seconds - kSlack); }
	void RunUntil(const std::function<bool()> &condition, const std::string &what, int frames = 3600)
	{
		runner.RunUntil(condition, frames, what);
	}

	// The debug lines that contain the text, in order.
	std::vector<std::string> LinesWith(std::string_view text) const
	{
		std::vector<std::string> found;
		for(const std::string &line : log.Lines())
			if(line.find(text) != std::string::npos)
				found.push_back(line);
		return found;
	}

	engine::LogCapture log;
	engine::Engine engine;
	engine::HeadlessRunner runner;
	RecordingStore *store = nullptr;
	engine::RecordingAudioBackend *audio = nullptr;
	std::vector<std::string> scenesLoaded;
};

}  // namespace gridiron::test
