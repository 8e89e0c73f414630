// QuicksimScores.h
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

// The week's simulated games as the box score reads them: how many there are and the filling
// of the score panel with one of them. The season's simulated week answers it; until a season
// runs, the box score reads EmptyWeek(), which has no games.
class QuicksimScores {
public:
	virtual ~QuicksimScores() = default;

	virtual int GetGameCount() const;
	// Fills the panel of one simulated game; index is below GetGameCount().
	virtual void InitializePanel(int index, engine::SceneObject &panel) const;

	static const QuicksimScores &EmptyWeek();
};

}  // namespace gridiron
