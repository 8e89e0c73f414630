// EntryRunsTest.cpp
// Runs of entries merged into one list in byte order: whatever the order the runs come in, how
// they interleave or which keys they share, the list is what setting every run's entries one
// after another would leave, and the store takes it whole.
#include "engine/EntryRuns.h"

#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// One run, as a sorted map.
using Written = std::map<std::string, int>;

// What setting each run's entries in turn leaves.
std::map<std::string, int> SetInTurn(const std::vector<Written> &runs)
{
	std::map<std::string, int> set;
	for(const Written &run : runs)
		for(const auto &[key, value] : run)
			set[key] = value;
	return set;
}

TEST(EntryRunsTest, TheMergeIsWhatSettingTheRunsInTurnLeaves)
{
	struct Case {
		const char *name;
		std::vector<Written> runs;
	};
	// Keys "k0" to "k29" dealt round three runs, so that every key comes from another run.
	std::vector<Written> dealt(3);
	for(int i = 0; i < 30; ++i)
		dealt[static_cast<std::size_t>(i % 3)]["k" + std::to_string(i)] = i;
	// A long run broken by a few keys of others, far from its ends.
	std::vector<Written> broken = {{}, {{"k17x", 1}, {"k33", 2}}, {{"k2x", 3}}};
	for(int i = 10; i < 51; ++i)
		broken[0]["k" + std::to_string(i)] = i;
	const std::vector<Case> cases = {
		{"none", {}},
		{"one", {{{"a", 1}, {"b", 2}}}},
		{"apart, the last first", {{{"x", 1}, {"y", 2}}, {{"a", 3}}, {{"m", 4}, {"n", 5}}}},
		{"one inside another's span", {{{"a", 1}, {"player1Deck_Card0", 2}, {"player1Score", 3}, {"z", 4}},
										  {{"player1Deck_Card1", 5}, {"player1Deck_CardCount", 6}}}},
		{"dealt round", dealt},
		{"a long run broken far from its ends", broken},
		{"empty among others", {{}, {{"b", 1}}, {}, {{"a", 2}}, {}}},
		{"a key in several: the last run's value",
			{{{"Champion", 1}, {"b", 1}}, {{"Champion", 2}, {"a", 2}}, {{"Champion", 3}, {"c", 3}}}},
		{"the same run twice", {{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}}}},
		{"a shared key last in one run, first in another", {{{"a", 1}, {"m", 1}}, {{"m", 2}, {"z", 2}}}},
	};
	EntryRuns runs;
	for(const Case &c : cases)
	{
		// Kept as entries whose keys live as long as the runs.
		std::vector<std::vector<PreferenceStore::Entry>> given;
		for(const Written &run : c.runs)
		{
			std::vector<PreferenceStore::Entry> &entries = given.emplace_back();
			for(const auto &[key, value] : run)
				entries.emplace_back(key, value);
		}
		runs.Clear();
		for(const auto &entries : given)
			runs.Add(entries);

		std::map<std::string, int> merged;
		std::vector<std::string> order;
		for(const auto &[key, value] : runs.Merged())
		{
			merged[std::string(key)] = std::get<int>(value);
			order.emplace_back(key);
		}
		EXPECT_EQ(merged, SetInTurn(c.runs)) << c.name;
		EXPECT_EQ(order.size(), merged.size()) << c.name << ": a key given twice";
		EXPECT_TRUE(std::ranges::is_sorted(order)) << c.name;

		// The store takes the list as its whole set of keys.
		MemoryStore store;
		store.SetInt("stale", 1);
		store.ReplacePrefixed({}, runs.Merged());
		std::map<std::string, int> stored;
		for(const auto &[key, value] : store.Snapshot())
			stored[key] = std::get<int>(value);
		EXPECT_EQ(stored, merged) << c.name;
	}
}

}  // namespace
}  // namespace engine
