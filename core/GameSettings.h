// GameSettings.h
#pragma once

#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Component.h"

#include <cstdint>
#include <memory>

namespace gridiron {

// The launch settings that the menus fill before the match scene loads, and that the match's
// set-up reads there. One instance lives for the whole run: the first one loaded keeps its
// object across scene loads, and a copy that a later load of the start scene brings destroys
// its own object, so the settings the menus last wrote are the ones the match finds.
class GameSettings : public engine::Component {
public:
	enum class LaunchTypes { StartNew = 0, Resume = 1, Tutorial = 2, ResumeSeason = 3 };
	enum class IntroLaunchTypes { StartNew = 0, Restart = 1 };

	~GameSettings() override;

	// The one instance of the run, or null before the first is loaded.
	static GameSettings *Instance();

	LaunchTypes launchType = LaunchTypes::StartNew;
	IntroLaunchTypes introLaunchType = IntroLaunchTypes::StartNew;
	TeamInfo::Teams team1 = TeamInfo::Teams::FreeAgents;  // the human's team
	TeamInfo::Teams team2 = TeamInfo::Teams::FreeAgents;  // the opponent of a single game
	GameControl::StartType gameStartType = GameControl::StartType::PrebuiltTeams;
	GameControl::GameType gameType = GameControl::GameType::StandardSolo;
	GameControl::SoloMode soloMode = GameControl::SoloMode::SingleGame;
	std::int32_t seasonTeamCount = 0;  // 4, 6, 8 or 10 in a new season

protected:
	void Awake() override;

private:
	static GameSettings *instance;
};

}  // namespace gridiron
