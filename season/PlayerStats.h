// PlayerStats.h
#pragma once

#include "season/Stats.h"

#include <vector>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

// The whole career record: the overall record and one record per team, indexed by the team's
// number, as the wipe before every save carries it across and the statistics reset deletes it.
class PlayerStats {
public:
	// Reads the overall record, then every team's in increasing team order.
	void Restore(const engine::PreferenceStore &store);
	// Writes the overall record, then every team's; nothing is flushed.
	void Save(engine::PreferenceStore &store) const;
	static void DeleteAll(engine::PreferenceStore &store);

	Stats overallStats;
	std::vector<Stats> singleTeamStats = std::vector<Stats>(Stats::kTeamCount);
};

}  // namespace gridiron
