// TeamRecordPanel.h
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class TeamSeasonRecord;

// One row of the standings: the team on its colour, its record, the points it scored and
// conceded, and a highlight for the one event that matters most: first place clinched over a
// playoff place clinched over knocked out.
class TeamRecordPanel : public engine::Component {
public:
	static constexpr engine::Color kClinchFirstColor{0, 221, 102, 243};
	static constexpr engine::Color kClinchPlayoffColor{0, 175, 221, 243};
	static constexpr engine::Color kKnockedOutColor{221, 0, 0, 243};

	void Initialize(const TeamSeasonRecord &teamRecord);
	// "W - L", or "W - L - T" when there are ties.
	static std::string WinLossText(const TeamSeasonRecord &teamRecord);

	// Each panel holds its label among its children; the team's holds its colour on its first
	// child.
	engine::Ref<engine::SceneObject> team1Panel;
	engine::Ref<engine::SceneObject> winLossPanel;
	engine::Ref<engine::SceneObject> pointsScoredPanel;
	engine::Ref<engine::SceneObject> pointsConcededPanel;
	engine::Ref<engine::Image> clinchElimHighlight;
};

}  // namespace gridiron
