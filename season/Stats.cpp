// Stats.cpp
#include "season/Stats.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <array>
#include <cstddef>

namespace gridiron {

namespace {

// This is also the beginning of every team key, so a search by this prefix would find the teams'
// records too. DeleteAll therefore names each key in full.
constexpr const char *kOverallPrefix = "Stats";
constexpr const char *kTeamPrefix = "StatsTeam";

// The words in writing order, the five game words first.
constexpr std::size_t kGameWords = 5;
// Word and field are matched by index, so both arrays must change together, and a new game word
// must go among the first ones with kGameWords raised.
constexpr std::array<const char *, 9> kWords = {"GamesWon", "GamesLost", "GamesTied", "PointsScored",
	"PointsConceded", "SeasonsPlayed", "SeasonsWon", "SeasonsFinal", "SeasonsPlayoff"};

// The fields in the order of the words.
constexpr std::array<int Stats::*, 9> kFields = {&Stats::gamesWon, &Stats::gamesLost, &Stats::gamesTied,
	&Stats::pointsScored, &Stats::pointsConceded, &Stats::seasonsPlayed, &Stats::seasonsWon,
	&Stats::seasonsFinal, &Stats::seasonsPlayoff};

// Whole-number division drops the remainder, and no games gives 0 instead of a division by zero.
std::int64_t Quotient(int points, std::int64_t games)
{
	return games > 0 ? points / games : 0;
}

}  // namespace

Stats::Stats(int gamesWon, int gamesLost, int gamesTied, int pointsScored, int pointsConceded,
	int seasonsPlayed, int seasonsWon, int seasonsFinal, int seasonsPlayoff)
	: gamesWon(gamesWon)
	, gamesLost(gamesLost)
	, gamesTied(gamesTied)
	, pointsScored(pointsScored)
	, pointsConceded(pointsConceded)
	, seasonsPlayed(seasonsPlayed)
	, seasonsWon(seasonsWon)
	, seasonsFinal(seasonsFinal)
	, seasonsPlayoff(seasonsPlayoff)
{}

// The first count is widened before the additions, so the sum of three large counts can't overflow
// an int.
std::int64_t Stats::GamesPlayed() const
{
	return static_cast<std::int64_t>(gamesWon) + gamesLost + gamesTied;
}

std::string Stats::RecordText() const
{
	return std::to_string(gamesWon) + "-" + std::to_string(gamesLost) + "-" + std::to_string(gamesTied);
}

// After three games with 50 points scored and 40 conceded this gives "16-13".
std::string Stats::AverageScoreText() const
{
	const std::int64_t games = GamesPlayed();
	return std::to_string(Quotient(pointsScored, games)) + "-"
		   + std::to_string(Quotient(pointsConceded, games));
}

void Stats::Save(engine::PreferenceStore &store) const
{
	SaveUnder(store, kOverallPrefix);
}

void Stats::Save(engine::PreferenceStore &store, TeamInfo::Teams team) const
{
	SaveUnder(store, TeamPrefix(team));
}

void Stats::Restore(const engine::PreferenceStore &store)
{
	RestoreFrom(store, kOverallPrefix);
}

void Stats::Restore(const engine::PreferenceStore &store, TeamInfo::Teams team)
{
	RestoreFrom(store, TeamPrefix(team));
}

// Deletes the season words along with the game words, whether or not they were ever written.
void Stats::DeleteAll(engine::PreferenceStore &store)
{
	for(const char *word : kWords)
		store.DeleteKey(OverallKey(word));
	for(int team = 0; team < kTeamCount; ++team)
		for(const char *word : kWords)
			store.DeleteKey(TeamKey(static_cast<TeamInfo::Teams>(team), word));
}

std::string Stats::OverallKey(std::string_view word)
{
	return kOverallPrefix + std::string(word);
}

std::string Stats::TeamKey(TeamInfo::Teams team, std::string_view word)
{
	return TeamPrefix(team) + std::string(word);
}

// Each group of words is written or skipped as a whole. Saving an empty record over an older one
// therefore leaves the old numbers in the store; clearing them takes DeleteAll.
void Stats::SaveUnder(engine::PreferenceStore &store, const std::string &prefix) const
{
	const bool gamesCounted = GamesPlayed() > 0;
	const bool seasonsCounted = seasonsPlayed > 0;
	for(std::size_t i = 0; i < kWords.size(); ++i)
		if(i < kGameWords ? gamesCounted : seasonsCounted)
			store.SetInt(prefix + kWords[i], this->*kFields[i]);
}

// Every field is assigned, so nothing of the object's earlier counts remains, even when keys are
// absent. One bad count costs only itself: the others are still read.
void Stats::RestoreFrom(const engine::PreferenceStore &store, const std::string &prefix)
{
	for(std::size_t i = 0; i < kWords.size(); ++i)
	{
		const std::string key = prefix + kWords[i];
		int value = store.GetInt(key, 0);
		if(value < 0)
		{
			engine::Log::Write("Stats.Restore() - " + key + " holds " + std::to_string(value)
							   + ", which no count can be; 0 is taken");
			value = 0;
		}
		this->*kFields[i] = value;
	}
}

// Team 4 gives "StatsTeam4". The words start with a letter, so the keys of teams 1 and 12 can't
// run into each other.
std::string Stats::TeamPrefix(TeamInfo::Teams team)
{
	return kTeamPrefix + std::to_string(static_cast<int>(team));
}

}  // namespace gridiron
