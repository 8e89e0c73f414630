// Stats.h
#pragma once

#include "core/TeamInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

// One career record: games won, lost and tied, points scored and conceded, and seasons
// played, won, ended in the final and ended in the playoffs. It is kept once over all teams
// under "Stats" + word and once per team under "StatsTeam" + team number + word. The game
// words are written only once a game has been counted and the season words only once a season
// has, so an empty record leaves its keys absent; every absent key reads 0.
class Stats {
public:
	// The teams with a record of their own: every TeamInfo::Teams value.
	static constexpr int kTeamCount = 13;

	Stats() = default;
	Stats(int gamesWon, int gamesLost, int gamesTied, int pointsScored, int pointsConceded, int seasonsPlayed,
		int seasonsWon, int seasonsFinal, int seasonsPlayoff);

	friend bool operator==(const Stats &, const Stats &) = default;

	// What the statistics dialog shows: the games played, the record "won-lost-tied", and the
	// average score "scored-conceded", each the points divided by the games played with the
	// remainder dropped ("0-0" before the first game).
	std::int64_t GamesPlayed() const;
	std::string RecordText() const;
	std::string AverageScoreText() const;

	// Storage, overall or for one team; nothing is flushed. A stored count below zero is
	// damaged: it is reported and read as 0.
	void Save(engine::PreferenceStore &store) const;
	void Save(engine::PreferenceStore &store, TeamInfo::Teams team) const;
	void Restore(const engine::PreferenceStore &store);
	void Restore(const engine::PreferenceStore &store, TeamInfo::Teams team);
	// Deletes the overall keys and every team's; the champion marker stays.
	static void DeleteAll(engine::PreferenceStore &store);

	// The key of one word, overall or for a team ("Stats" + "GamesWon", "StatsTeam" + 4 + "GamesWon").
	static std::string OverallKey(std::string_view word);
	static std::string TeamKey(TeamInfo::Teams team, std::string_view word);

	int gamesWon = 0;
	int gamesLost = 0;
	int gamesTied = 0;
	int pointsScored = 0;
	int pointsConceded = 0;
	int seasonsPlayed = 0;
	int seasonsWon = 0;
	int seasonsFinal = 0;
	int seasonsPlayoff = 0;

private:
	void SaveUnder(engine::PreferenceStore &store, const std::string &prefix) const;
	void RestoreFrom(const engine::PreferenceStore &store, const std::string &prefix);
	static std::string TeamPrefix(TeamInfo::Teams team);
};

}  // namespace gridiron
