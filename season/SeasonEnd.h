// SeasonEnd.h
#pragma once

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

class SeasonSchedule;

// The end of the player's season: it is over once the bowl game is played or the player's
// team is knocked out. The champion marker is then 1 when the player's team won the bowl game
// and absent otherwise; while a season runs, its save holds the champion's team number there.
// A saved season found over was left before the end of its last game had closed it: the
// marker is settled as that end would have settled it, and the caller erases the season.
class SeasonEnd {
public:
	static constexpr const char *kChampionKey = "Champion";

	static bool IsOver(const SeasonSchedule &season);
	// The marker of an ended season; nothing is flushed.
	static void SettleChampion(engine::PreferenceStore &store, bool playerWon);
	// When the season is over: the marker settled, the season's last career figures reported
	// as never counted, true; the caller erases the saved season. Where says who found it.
	static bool SettleIfOver(engine::PreferenceStore &store, const SeasonSchedule &season, const char *where);
	// The same for the season saved in the store, when a sound one is there.
	static bool SettleSavedIfOver(engine::PreferenceStore &store, const char *where);
};

}  // namespace gridiron
