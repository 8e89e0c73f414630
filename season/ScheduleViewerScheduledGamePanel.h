// ScheduleViewerScheduledGamePanel.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class Quicksim;
class ScheduledGame;

// One game of the schedule viewer: both teams' names on their colours and their scores on the
// darker ones, from a fixture (0 and 0 until it is played), a simulated game's running score
// or the game on the table.
class ScheduleViewerScheduledGamePanel : public engine::Component {
public:
	using Teams = TeamInfo::Teams;

	void Initialize(const ScheduledGame &scheduledGame);
	void Initialize(const Quicksim &quickSimGame);
	void Initialize(Teams team1, Teams team2, int team1Score, int team2Score);

	// Each holds its label among its children and its colour on its first child.
	engine::Ref<engine::SceneObject> team1Panel;
	engine::Ref<engine::SceneObject> score1Panel;
	engine::Ref<engine::SceneObject> team2Panel;
	engine::Ref<engine::SceneObject> score2Panel;
};

}  // namespace gridiron
