// PlayerStats.cpp
#include "season/PlayerStats.h"

#include <cstddef>

namespace gridiron {

void PlayerStats::Restore(const engine::PreferenceStore &store)
{
	overallStats = Stats();
	overallStats.Restore(store);
	// Emptying the list first lets a repeated call end with exactly kTeamCount records, since the
	// loop appends.
	singleTeamStats.clear();
	for(int team = 0; team < Stats::kTeamCount; ++team)
		singleTeamStats.emplace_back().Restore(store, static_cast<TeamInfo::Teams>(team));
}

void PlayerStats::Save(engine::PreferenceStore &store) const
{
	overallStats.Save(store);
	// The list is public and may have been resized, so the smaller bound wins; a team without a
	// record is not written.
	for(std::size_t team = 0; team < singleTeamStats.size() && team < Stats::kTeamCount; ++team)
		singleTeamStats[team].Save(store, static_cast<TeamInfo::Teams>(team));
}

void PlayerStats::DeleteAll(engine::PreferenceStore &store)
{
	Stats::DeleteAll(store);
}

}  // namespace gridiron
