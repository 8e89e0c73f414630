// SeasonLengthDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace gridiron {

class SeasonLengthPanel;

// The choice of a new season's size: 4, 6, 8 or 10 teams, each offered when the league has
// that many. It starts at 4 every time it is shown, so a dialog hidden without a choice gives
// the shortest season; a choice sets the count and closes it.
class SeasonLengthDialog : public engine::Component {
public:
	static constexpr int kDefaultTeamCount = 4;
	static constexpr float kRowHeight = 80.f;

	// The dialog's height for a league: one row for every two teams beyond the first two, and
	// one for the title.
	static float DialogHeight(int leagueSize);

	void ShowDialog();
	void EnableSeasonLengthButtons(const std::vector<TeamInfo::Teams> &activatedTeams);
	void SetTeamCount(int teamCount);
	void CloseDialog();

	int selectedTeamCount = kDefaultTeamCount;
	std::vector<engine::Ref<SeasonLengthPanel>> seasonLengthPanels;
};

}  // namespace gridiron
