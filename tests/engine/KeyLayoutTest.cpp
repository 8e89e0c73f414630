// KeyLayoutTest.cpp
// The kept keys of a stored family: every write sets what writing each key directly would, the
// keys are made again only when the counts change, and a write whose values do not match its
// keys is refused whole.
#include "engine/KeyLayout.h"

#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// A list of n values under "List" + index (so "List10" sorts before "List2"), its count after
// it, written in that order.
struct ListWrite {
	int count;
	int firstValue;
};

void WriteList(KeyLayout &layout, PreferenceStore &store, const ListWrite &write, int &keysMade)
{
	const int shape[] = {write.count};
	layout.Begin(shape);
	for(int i = 0; i < write.count; ++i)
		layout.Add(write.firstValue + i, [&keysMade, i] {
			++keysMade;
			return "List" + std::to_string(i);
		});
	layout.Add(write.count, [&keysMade] {
		++keysMade;
		return std::string("ListCount");
	});
	layout.Write(store);
}

TEST(KeyLayoutTest, EachWriteSetsWhatDirectWritesWouldAndKeysAreMadeOnlyForNewCounts)
{
	struct Step {
		ListWrite write;
		int keysMade;  // by this write
	};
	const std::vector<Step> steps = {
		{{12, 100}, 13},  // the first write makes its keys
		{{12, 500}, 0},   // the same counts: new values, no keys made
		{{12, 900}, 0},
		{{3, 40}, 4},  // a shorter list
		{{12, 7}, 13},
	};
	KeyLayout layout;
	MemoryStore kept;
	for(const Step &step : steps)
	{
		// As a save does: the store wiped, then the family written.
		kept.DeleteAll();
		int keysMade = 0;
		WriteList(layout, kept, step.write, keysMade);
		EXPECT_EQ(keysMade, step.keysMade) << "list of " << step.write.count;

		MemoryStore direct;
		for(int i = 0; i < step.write.count; ++i)
			direct.SetInt("List" + std::to_string(i), step.write.firstValue + i);
		direct.SetInt("ListCount", step.write.count);
		EXPECT_EQ(kept.Snapshot(), direct.Snapshot()) << "list of " << step.write.count;
	}
}

TEST(KeyLayoutTest, AWriteWithOtherValuesThanKeysIsRefusedAndTheKeysAreMadeAgain)
{
	KeyLayout layout;
	MemoryStore store;
	int keysMade = 0;
	WriteList(layout, store, {2, 1}, keysMade);
	store.DeleteAll();

	// The counts are those of the three keys made, but only two values come: the counts did not
	// determine the keys.
	const int shape[] = {2};
	layout.Begin(shape);
	for(int i = 0; i < 2; ++i)
		layout.Add(i, [] { return std::string("never"); });
	EXPECT_THROW(layout.Write(store), std::logic_error);
	EXPECT_TRUE(store.Snapshot().empty());

	keysMade = 0;
	WriteList(layout, store, {2, 5}, keysMade);
	EXPECT_EQ(keysMade, 3);
	EXPECT_EQ(store.GetInt("List1"), 6);
	EXPECT_EQ(store.GetInt("ListCount"), 2);
}

// A key added twice holds the later value, whether written, replaced or given in order.
TEST(KeyLayoutTest, AKeyAddedTwiceKeepsTheLaterValue)
{
	KeyLayout layout;
	for(int round = 0; round < 2; ++round)
	{
		layout.Begin({});
		layout.Add(1, [] { return std::string("Sa"); });
		layout.Add(2, [] { return std::string("b"); });
		layout.Add(3, [] { return std::string("Sa"); });
		MemoryStore written;
		layout.Write(written);
		EXPECT_EQ(written.Snapshot(), (PreferenceStore::Entries{{"Sa", 3}, {"b", 2}}));
		MemoryStore replaced;
		layout.Replace(replaced, "S");
		EXPECT_EQ(replaced.Snapshot(), written.Snapshot());
		const std::span<const PreferenceStore::Entry> sorted = layout.Sorted();
		EXPECT_EQ(std::vector(sorted.begin(), sorted.end()),
			(std::vector<PreferenceStore::Entry>{{"Sa", 3}, {"b", 2}}));
	}
}

// A list whose items keep their keys: a longer list makes only its new items' keys, a shorter
// one makes them all again, and every write gives what a fresh layout gives. Item i has the
// keys "Item<i>a" and "Item<i>b" ("Item10a" sorts before "Item1a"), except that items 3 and 13
// share theirs: the one added last keeps its values, whichever keys were made when.
TEST(KeyLayoutTest, AListGrownMakesOnlyItsNewItemsKeys)
{
	auto key = [](int item, char field) {
		return item % 10 == 3 ? std::string("Shared") + field : "Item" + std::to_string(item) + field;
	};
	auto write = [&key](KeyLayout &layout, int items, int &keysMade) {
		layout.BeginList(items);
		for(int i = 0; i < items; ++i)
			for(char field : {'a', 'b'})
				layout.Add(100 * i + field, [&keysMade, &key, i, field] {
					++keysMade;
					return key(i, field);
				});
		const std::span<const PreferenceStore::Entry> sorted = layout.Sorted();
		return std::vector(sorted.begin(), sorted.end());
	};
	struct Step {
		int items;
		int keysMade;
	};
	KeyLayout layout;
	for(const Step &step : {Step{2, 4}, Step{2, 0}, Step{12, 20}, Step{15, 6}, Step{15, 0}, Step{4, 8},
			Step{11, 14}, Step{0, 0}, Step{14, 28}})
	{
		int keysMade = 0;
		const std::vector<PreferenceStore::Entry> kept = write(layout, step.items, keysMade);
		EXPECT_EQ(keysMade, step.keysMade) << step.items << " items";
		KeyLayout fresh;
		int freshKeys = 0;
		EXPECT_EQ(kept, write(fresh, step.items, freshKeys)) << step.items << " items";
	}
}

// A write by its changes gives the values that differ from the last write's and those of keys
// new since (a list grown), in byte order; with no last write of the same keys to compare with
// (none yet, a list shortened, other counts) it gives nothing and says so, and a whole write
// then starts again.
TEST(KeyLayoutTest, AWriteByItsChangesGivesWhatChangedSinceTheLastWrite)
{
	struct Step {
		int items;
		int changedItem;  // its value moved by 1, or -1
		bool byChanges;
		bool comparable;
		std::vector<std::string> changed;
	};
	const Step steps[] = {
		{3, -1, true, false, {}},
		{3, -1, false, true, {}},
		{3, -1, true, true, {}},
		{3, 1, true, true, {"Item1"}},
		{12, -1, true, true,
			{"Item1", "Item10", "Item11", "Item3", "Item4", "Item5", "Item6", "Item7", "Item8", "Item9"}},
		{12, 11, true, true, {"Item11"}},
		{4, -1, true, false, {}},
		{4, -1, true, false, {}},
		{4, -1, false, true, {}},
		{4, 0, true, true, {"Item0"}},
	};
	KeyLayout layout;
	for(std::size_t s = 0; s < std::size(steps); ++s)
	{
		const Step &step = steps[s];
		layout.BeginList(step.items);
		for(int i = 0; i < step.items; ++i)
			layout.Add(10 * i + (i == step.changedItem ? 1 : 0), [i] { return "Item" + std::to_string(i); });
		std::vector<std::string> changed;
		if(!step.byChanges)
		{
			layout.Sorted();
			continue;
		}
		EntryChanges changes;
		EXPECT_EQ(layout.AddChanges(changes), step.comparable) << "step " << s;
		MemoryStore store;
		changes.MakeIn(store);
		for(const auto &[key, value] : store.Snapshot())
			changed.push_back(key);
		EXPECT_EQ(changed, step.changed) << "step " << s;
	}
}

}  // namespace
}  // namespace engine
