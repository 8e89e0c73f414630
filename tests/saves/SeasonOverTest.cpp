// SeasonOverTest.cpp
// A saved season found over (its bowl game played, or the player's team knocked out) was left
// before the end of its last game closed it: the check before the menus offer anything settles
// the champion marker as that end would, says the season's last figures were not counted, and
// erases the season with any game of it; a season still running stays on offer.
#include "SavedGameTable.h"

#include "../season/SeasonFixture.h"
#include "core/CardContentLoader.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "saves/SavedGameCheck.h"
#include "season/SeasonSchedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace gridiron {
namespace {

using namespace seasontest;
using savestest::CountLines;

struct OverCase {
	const char *name;
	// Plays the season (Dallas, the player's team, first) to the point it is saved at.
	std::function<void(SeasonSchedule &)> play;
	bool over;
	std::optional<int> champion;  // the marker afterwards; none when absent
};

// Dallas first, then New England, Philadelphia and San Francisco.
const std::vector<Teams> kDallasBest = League(4);
const std::vector<Teams> kDallasWorst = {
	Teams::NewEngland, Teams::Philadelphia, Teams::SanFrancisco, Teams::Dallas};

void PlayAllByRank(SeasonSchedule &season, const std::vector<Teams> &ranking)
{
	while(!season.IsSeasonComplete())
		PlayWeekByRank(season, ranking);
}

class SeasonOver : public ::testing::TestWithParam<OverCase> {};

TEST_P(SeasonOver, IsSettledAndErasedBeforeAnythingIsOffered)
{
	const OverCase &c = GetParam();
	const CardContent content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	const PlayerCardDictionary players = CardContentLoader::MakePlayerCardDictionary(content);
	const ActionCardDictionary actions = CardContentLoader::MakeActionCardDictionary(content);

	SeasonSchedule season = OrderedSeason(4);
	c.play(season);
	engine::MemoryStore store;
	store.SetInt("StatsGamesWon", 4);
	store.SetFloat("musicVolume", 0.5f);
	season.Save(store);  // the season's save writes its champion's team number under the marker
	engine::LogCapture log;

	EXPECT_FALSE(SavedGameCheck::Inspect(store, players, actions));
	EXPECT_EQ(SeasonSchedule::SaveExists(store), !c.over);
	EXPECT_EQ(CountLines(log, "the saved season is over"), c.over ? 1 : 0);
	EXPECT_EQ(CountLines(log, "its career figures were not counted"), c.over ? 1 : 0);
	if(c.over)
	{
		EXPECT_EQ(store.HasKey("Champion"), c.champion.has_value());
		if(c.champion)
		{
			EXPECT_EQ(store.GetInt("Champion"), *c.champion);
		}
		EXPECT_FALSE(store.HasKey("ScheduleLastWeekOfSeason"));
		EXPECT_GE(store.WriteCount(), 1u);
	}
	EXPECT_EQ(store.GetInt("StatsGamesWon"), 4);
	EXPECT_EQ(store.GetFloat("musicVolume"), 0.5f);

	// Asked again, nothing more is found.
	log.Clear();
	SavedGameCheck::Inspect(store, players, actions);
	EXPECT_EQ(CountLines(log, "SaveRestoreGame"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeasonOver,
	::testing::Values(
		OverCase{"Running", [](SeasonSchedule &s) { PlayWeekByRank(s, kDallasBest); }, false, std::nullopt},
		OverCase{"BowlWon", [](SeasonSchedule &s) { PlayAllByRank(s, kDallasBest); }, true, 1},
		// New England's number stands under the marker until the season is settled.
		OverCase{"BowlLost",
			[](SeasonSchedule &s) {
				PlayAllByRank(
					s, {Teams::NewEngland, Teams::Dallas, Teams::Philadelphia, Teams::SanFrancisco});
			},
			true, std::nullopt},
		OverCase{"KnockedOut", [](SeasonSchedule &s) { PlayRegularSeasonByRank(s, kDallasWorst); }, true,
			std::nullopt}),
	[](const auto &info) { return std::string(info.param.name); });

// A season game saved beside a season that is over goes with it.
TEST(SeasonOver, TakesItsSavedGameWithIt)
{
	const CardContent content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	const PlayerCardDictionary players = CardContentLoader::MakePlayerCardDictionary(content);
	const ActionCardDictionary actions = CardContentLoader::MakeActionCardDictionary(content);
	engine::MemoryStore store(savestest::SavedGame());
	SeasonSchedule season = OrderedSeason(4);
	PlayRegularSeasonByRank(season, kDallasWorst);
	season.Save(store);
	store.SetInt("soloMode", 1);

	EXPECT_FALSE(SavedGameCheck::Inspect(store, players, actions));
	EXPECT_FALSE(store.HasKey("gameState"));
	EXPECT_FALSE(SeasonSchedule::SaveExists(store));
}

}  // namespace
}  // namespace gridiron
