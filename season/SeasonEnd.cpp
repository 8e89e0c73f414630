// SeasonEnd.cpp
#include "season/SeasonEnd.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "season/SeasonSchedule.h"

#include <string>

namespace gridiron {

// Decides whether a season has ended and settles the champion marker in the store.
// SettleSavedIfOver loads the saved season and hands it to SettleIfOver, which tests IsOver,
// settles the marker and logs; a season still running leaves the marker as it is. Neither erases
// the season: a result of true leaves that to the caller.
bool SeasonEnd::IsOver(const SeasonSchedule &season)
{
	return season.IsSeasonComplete() || season.IsTeamKnockedOut(season.GetPlayersTeam());
}

void SeasonEnd::SettleChampion(engine::PreferenceStore &store, bool playerWon)
{
	if(playerWon)
		store.SetInt(kChampionKey, 1);
	else if(store.HasKey(kChampionKey))
		store.DeleteKey(kChampionKey);
}

bool SeasonEnd::SettleIfOver(engine::PreferenceStore &store, const SeasonSchedule &season, const char *where)
{
	if(!IsOver(season))
		return false;
	// The marker doubles as the running season's champion, so only a finished season's counts.
	const bool won = season.IsSeasonComplete() && season.IsTeamChampion(season.GetPlayersTeam());
	engine::Log::Write(
		std::string(where) + " - the saved season is over ("
		+ (season.IsSeasonComplete() ? "the bowl game is played" : "the player's team is knocked out")
		+ ") and is erased");
	SettleChampion(store, won);
	engine::Log::Write(std::string(where)
					   + " - the season's last game was never closed: its career figures were not counted");
	return true;
}

bool SeasonEnd::SettleSavedIfOver(engine::PreferenceStore &store, const char *where)
{
	SeasonSchedule season;
	// No save and a save that Restore rejects both end here with false, before the marker is
	// touched.
	if(!SeasonSchedule::SaveExists(store) || !season.Restore(store))
		return false;
	return SettleIfOver(store, season, where);
}

}  // namespace gridiron
