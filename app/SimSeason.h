// SimSeason.h
#pragma once

#include "app/SimTableRun.h"
#include "core/TeamInfo.h"
#include "engine/PreferenceStore.h"
#include "season/WeeklySchedule.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gridiron {

// One whole season, headless, as a player plays it from the launch of the game: the start
// scene's menus (a new season of the size asked for, the player's team by the seed), every
// season game played on the table by player 1's policy against the computer coach, every
// dialog answered by the scripted player, and the season's end of each game followed wherever
// it leads (the next game on the same table, or the start scene and its continue button),
// until the start scene offers nothing more. Then the checks of a season's end: no key of
// the season or of a game left, "Champion" 1 when the player's team won the final and absent
// otherwise, the career statistics holding the season's games and one season more.
//
// The kill mode plays the same season in child processes over a file store, each killed at
// the first game save it makes that differs from the one it went on from, and resumed from
// that save by the next (the draw's state, which no stored key holds, carried in a file beside
// the store); the season must end as the uninterrupted one did.
class SimSeason {
public:
	using Entries = engine::PreferenceStore::Entries;
	using Teams = TeamInfo::Teams;

	// One season game, as the player's side saw it end.
	struct Game {
		int week = 0;
		WeeklySchedule::WeekType weekType = WeeklySchedule::WeekType::RegularSeason;
		Teams team = Teams::None;
		Teams opponent = Teams::None;
		bool playerIsTeam2 = false;  // of the fixture: the side a level playoff game goes to
		int score = 0;
		int opponentScore = 0;
		friend bool operator==(const Game &, const Game &) = default;
		// The transcript's line, and the line that carries it across processes.
		std::string Line() const;
		std::string Record() const;
		static std::optional<Game> FromRecord(const std::string &record);
	};

	struct Settings {
		std::uint64_t seed = 1;
		int teamCount = 4;
		std::string p1 = "coach";
		std::string p2 = "coach";
		bool transcript = false;
		std::filesystem::path contentRoot;
		// A file store in this folder, every write synced; in memory when empty.
		std::filesystem::path storeFolder;
		int frameBudgetPerGame = SimTableRun::kDefaultFrameBudget;
		// Goes on with what the store holds, with the draws' state of its save (the engine's,
		// then each policy's own, one a line), instead of starting a new season; and whether
		// the season's end is checked here.
		bool resumed = false;
		std::string resumeDraw;
		bool checksEnd = true;
		// Told of each game save once it is written, with the draws' state at that instant;
		// and of each game as it ends.
		std::function<void(const Entries &, const std::string &)> onGameSave;
		std::function<void(const Game &)> onGame;
		// Of the kill mode: each child is killed at this many game saves of its own.
		int killEvery = 1;
	};

	struct Result {
		bool passed = false;
		std::string reason;
		Teams team = Teams::None;
		std::vector<Game> games;
		std::int64_t frames = 0;
		int kills = 0;  // of the kill mode: the children killed at a save
		// Of the kill mode: every resume played on and the season's end checks held, whether
		// or not the season ended as the uninterrupted one did.
		bool endedSound = false;
		std::vector<std::string> transcript;
	};

	// The player's team of a seed.
	static Teams TeamOf(std::uint64_t seed);
	static Result Play(const Settings &settings);
	// The kill mode; the player's policy must take no draws of its own (coach or a card list).
	static Result PlayKilled(const Settings &settings);
	// The checks of a season's end, from the store before the season began to the store after;
	// the reason of the first that fails.
	static std::optional<std::string> CheckEnd(
		const Entries &before, const Entries &after, Teams team, const std::vector<Game> &games);
};

}  // namespace gridiron
