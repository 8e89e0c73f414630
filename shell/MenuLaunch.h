// MenuLaunch.h
#pragma once

#include "core/GameControl.h"
#include "core/GameSettings.h"
#include "core/TeamInfo.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <optional>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace gridiron {

class MusicAudio;
class PleaseWaitNotify;

// What every way out of the menus into a match shares. A launch only fills the launch settings
// (one row per menu path, each value it sets logged in a fixed form), fades the music out,
// shows the please-wait notice and loads the match table, whose set-up does the rest. Every
// path plays against the computer, so none starts a solitaire match.
class MenuLaunch {
public:
	static constexpr const char *kSettingsObjectName = "GameSettings";
	static constexpr float kMusicFadeSeconds = 1.f;

	// One menu path's row; a team left empty stays as the settings hold it.
	struct Row {
		GameSettings::LaunchTypes launchType = GameSettings::LaunchTypes::StartNew;
		std::optional<TeamInfo::Teams> team1;
		std::optional<TeamInfo::Teams> team2;
		GameControl::SoloMode soloMode = GameControl::SoloMode::SingleGame;
		GameControl::StartType gameStartType = GameControl::StartType::PrebuiltTeams;
	};
	// The fixed rows: the tutorial's practice match, and the two resumes, whose kind of match
	// the saved game or season decides in the end.
	static Row Tutorial();
	static Row Resume();
	static Row ResumeSeason();

	// The launch settings the menus write: the object named "GameSettings" (the one kept across
	// loads, not a copy that is destroying itself), else the scene's own reference; null when
	// there is neither.
	static GameSettings *FindSettings(engine::Engine &engine, GameSettings *sceneReference);
	// Writes the row and logs "GameSettings team1 set to ..." (where set), "... team2 ...",
	// "... soloMode ..." and "... gameStartType ...", in this order.
	static void Write(GameSettings &settings, const Row &row);

	// Leaving the menus: the music fades out (waited for), the please-wait notice shows and has
	// faded in, then the match table loads and its set-up starts there. The load takes one
	// frame in which nothing is drawn, so the notice is given the time to be seen first.
	static engine::Task<> LeaveForMatch(
		engine::Engine &engine, engine::Ref<MusicAudio> musicAudio, engine::Ref<PleaseWaitNotify> pleaseWait);
	// Loads "GamePlay" at the end of this frame and starts the match's set-up once it is active.
	static void LoadMatchScene(engine::Engine &engine);

	// Waits until the object is hidden (or gone).
	static engine::Task<> UntilHidden(engine::SceneObject &object);

	static std::string_view Name(GameControl::SoloMode value);
	static std::string_view Name(GameControl::StartType value);
};

}  // namespace gridiron
