// QuicksimWeekScores.h
#pragma once

#include "table/QuicksimScores.h"

namespace gridiron {

class Quicksim;
class QuicksimScorePanel;
class QuicksimWeek;
class SeasonSchedule;

// The box score's view of the season's simulated week: its games in list order, each filled
// into the QuicksimScorePanel on the panel object with the teams' records from the season.
// Both stay referenced and must outlive it; the match sets it as the box score's week.
class QuicksimWeekScores : public QuicksimScores {
public:
	QuicksimWeekScores(const QuicksimWeek &week, const SeasonSchedule &season);

	// One simulated game with its teams' season records.
	static void Fill(
		QuicksimScorePanel &panel, const Quicksim &quicksim, const SeasonSchedule &seasonSchedule);

	int GetGameCount() const override;
	// A panel object without a QuicksimScorePanel, or an index outside the week, is left as it is.
	void InitializePanel(int index, engine::SceneObject &panel) const override;

private:
	const QuicksimWeek &week;
	const SeasonSchedule &season;
};

}  // namespace gridiron
