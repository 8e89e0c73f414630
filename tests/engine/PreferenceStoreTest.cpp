// Tests of the store's contract that both backends share: reading and writing by key, the
// kinds of value, and batches, which are counted in actual writes.
#include "engine/PreferenceStore.h"
#include "engine/FileStore.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/PreferenceBatch.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each backend in a fresh state; the file backend also reports what is on disk.
class MemoryBackend {
public:
	engine::PreferenceStore &Store() { return store; }
	bool HasDiskFile() const { return false; }
	std::string DiskBytes() const { return {}; }

private:
	engine::MemoryStore store;
};

class FileBackend {
public:
	FileBackend()
	{
		store = engine::FileStore::Open(temp.Path(), engine::FileStore::Durability::Unsynced).store;
		if(!store)
			throw std::runtime_error("FileStore::Open failed");
	}
	engine::PreferenceStore &Store() { return *store; }
	bool HasDiskFile() const { return true; }
	std::string DiskBytes() const
	{
		std::ifstream in(temp.Path() / engine::FileStore::kFileName, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	}

private:
	engine::test::TempDirectory temp{"gridiron-store"};
	// Closed before its directory goes.
	std::unique_ptr<engine::FileStore> store;
};

template <typename Backend>
class PreferenceStoreTest : public testing::Test {
protected:
	Backend backend;
	engine::PreferenceStore &store = backend.Store();
};

using Backends = testing::Types<MemoryBackend, FileBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

TYPED_TEST(PreferenceStoreTest, ReadsByKindWithDefaults)
{
	auto &store = this->store;
	store.SetInt("count", 7);
	store.SetFloat("volume", 0.25f);

	EXPECT_EQ(store.GetInt("count"), 7);
	EXPECT_EQ(store.GetInt("count", 3), 7);
	EXPECT_EQ(store.GetFloat("volume", 1.f), 0.25f);
	// Missing keys and the other kind both give the default.
	EXPECT_EQ(store.GetInt("missing"), 0);
	EXPECT_EQ(store.GetInt("missing", -4), -4);
	EXPECT_EQ(store.GetFloat("missing"), 0.f);
	EXPECT_EQ(store.GetFloat("missing", 1.f), 1.f);
	EXPECT_EQ(store.GetInt("volume", 9), 9);
	EXPECT_EQ(store.GetFloat("count", 2.f), 2.f);
	EXPECT_TRUE(store.HasKey("count"));
	EXPECT_TRUE(store.HasKey("volume"));
	EXPECT_FALSE(store.HasKey("Count"));

	// Setting the other kind replaces the value and its kind.
	store.SetFloat("count", 1.5f);
	EXPECT_EQ(store.GetInt("count", -1), -1);
	EXPECT_EQ(store.GetFloat("count"), 1.5f);
}

TYPED_TEST(PreferenceStoreTest, DeletesAndListsKeys)
{
	auto &store = this->store;
	store.SetInt("b", 1);
	store.SetInt("a", 2);
	store.SetFloat("c", 3.f);
	EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));

	store.DeleteKey("b");
	store.DeleteKey("not there");
	EXPECT_FALSE(store.HasKey("b"));
	EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));

	store.DeleteAll();
	EXPECT_TRUE(store.Keys().empty());
	EXPECT_EQ(store.GetInt("a", 5), 5);
}

TYPED_TEST(PreferenceStoreTest, KeysSetInAnyOrderLandInByteOrder)
{
	// The place after the key set last is tried first: runs in order, runs backwards, keys
	// that fall before, after or on it, a deleted last key and a wipe between them must all
	// end as a sorted map does.
	auto &store = this->store;
	std::map<std::string, int> model;
	auto set = [&](const std::string &key, int value) {
		store.SetInt(key, value);
		model[key] = value;
	};
	int value = 0;
	for(const char *run : {"abcdefg", "gfedcba", "adbecfg", "aaxbbycc"})
	{
		for(const char *c = run; *c; ++c)
			set(std::string("deck_Card") + *c, ++value);
		set("deck_Card", ++value);
		set("deck_CardZ", ++value);
		set("a", ++value);
		set("deck_CardZ", ++value);
	}
	store.DeleteKey("deck_CardZ");
	model.erase("deck_CardZ");
	set("deck_CardY", ++value);
	set("deck_CardZZ", ++value);
	std::vector<std::string> keys;
	for(const auto &[key, number] : model)
	{
		keys.push_back(key);
		EXPECT_EQ(store.GetInt(key), number) << key;
	}
	EXPECT_EQ(store.Keys(), keys);

	store.DeleteAll();
	store.SetInt("m", 1);
	store.SetInt("b", 2);
	store.SetInt("z", 3);
	store.SetInt("n", 4);
	EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "m", "n", "z"}));
}

TYPED_TEST(PreferenceStoreTest, KeysSetAfterDeleteAllHoldOnlyTheirOwnValues)
{
	// The deleted keys' places are taken by keys of other lengths, kinds and order.
	auto &store = this->store;
	for(int i = 0; i < 5; ++i)
		store.SetInt("player1Hand_Card" + std::to_string(i) + "_cardId", 100 + i);
	store.SetFloat("musicVolume", .5f);
	store.DeleteAll();
	store.SetFloat("z", .25f);
	store.SetInt("a_much_longer_key_than_any_deleted_one_by_far", 7);
	store.SetInt("m", 8);
	store.SetInt("m", 9);
	EXPECT_EQ(
		store.Keys(), (std::vector<std::string>{"a_much_longer_key_than_any_deleted_one_by_far", "m", "z"}));
	EXPECT_FLOAT_EQ(store.GetFloat("z"), .25f);
	EXPECT_EQ(store.GetInt("z", -1), -1) << "a real stays a real";
	EXPECT_EQ(store.GetInt("a_much_longer_key_than_any_deleted_one_by_far"), 7);
	EXPECT_EQ(store.GetInt("m"), 9);
	EXPECT_FALSE(store.HasKey("player1Hand_Card0_cardId"));
}

// A family of keys (those that start with a prefix, every key for an empty one) replaced whole, against
// a sorted map: the family's neighbours share part of the prefix or all of it, the family sits
// first, last or nowhere, and the prefix ends in the byte that cannot grow.
TEST(PreferenceStoreFamilyTest, AReplacedFamilyHoldsJustItsGivenKeysAndTheRestIsUntouched)
{
	using Model = std::map<std::string, int>;
	struct Case {
		const char *name;
		Model before;
		std::string prefix;
		Model given;
	};
	const std::string ff = "k\xff";
	const std::vector<Case> cases = {
		{"the same keys and values", {{"Sa", 1}, {"Sb", 2}, {"T", 3}}, "S", {{"Sa", 1}, {"Sb", 2}}},
		{"new values", {{"A", 0}, {"Sa", 1}, {"Sb", 2}, {"T", 3}}, "S", {{"Sa", 5}, {"Sb", 6}}},
		{"keys dropped and added around and between",
			{{"A", 0}, {"Sb", 1}, {"Sd", 2}, {"Sf", 3}, {"Sh", 4}, {"T", 5}}, "S",
			{{"Sa", 9}, {"Sc", 8}, {"Sd", 7}, {"Sg", 6}, {"Sz", 5}}},
		{"neighbours sharing the prefix",
			{{"Sched", 1}, {"Schedule", 2}, {"Schedule1", 3}, {"Schedulf", 4}, {"Schedulea", 5}}, "Schedule",
			{{"Schedule", 7}, {"Schedule0", 8}}},
		{"first in the store, emptied", {{"Sa", 1}, {"Sb", 2}, {"T", 3}}, "S", {}},
		{"last in the store, new", {{"A", 1}}, "S", {{"Sa", 2}, {"Sb", 3}}},
		{"a prefix ending in 0xff", {{"k", 1}, {ff + "a", 2}, {ff + "\xff", 3}, {"l", 4}}, ff,
			{{ff + "b", 5}}},
		{"the whole store", {{"", 1}, {"A", 2}, {"B", 3}, {ff, 4}}, "", {{"B", 5}, {"C", 6}}},
	};
	for(const Case &c : cases)
	{
		engine::MemoryStore store;
		for(const auto &[key, value] : c.before)
			store.SetInt(key, value);
		std::vector<engine::PreferenceStore::Entry> given;
		for(const auto &[key, value] : c.given)
			given.emplace_back(key, value);
		store.ReplacePrefixed(c.prefix, given);

		Model expected;
		for(const auto &[key, value] : c.before)
			if(!key.starts_with(c.prefix))
				expected[key] = value;
		for(const auto &[key, value] : c.given)
			expected[key] = value;
		Model stored;
		for(const auto &[key, value] : store.Snapshot())
			stored[key] = std::get<int>(value);
		EXPECT_EQ(stored, expected) << c.name;

		// The store's own place-keeping still finds the right places afterwards.
		store.SetInt(c.prefix + "m", 42);
		store.SetInt("0", 43);
		EXPECT_EQ(store.GetInt(c.prefix + "m"), 42) << c.name;
		EXPECT_EQ(store.Keys().front(), "0") << c.name;
	}
}

TEST(PreferenceStoreFamilyTest, AFamilyGivenOutOfOrderOrOutsideItsPrefixIsRefusedWhole)
{
	engine::MemoryStore store;
	for(const char *key : {"R", "Sa", "Sc", "Se", "T"})
		store.SetInt(key, 1);
	const engine::PreferenceStore::Entries before = store.Snapshot();
	// Each fault comes after keys that, taken alone, would change, drop or add something.
	using Given = std::vector<engine::PreferenceStore::Entry>;
	for(const Given &given :
		{Given{{"Sb", 1}, {"Sa", 2}}, Given{{"Sa", 1}, {"Sa", 2}}, Given{{"Sa", 1}, {"Ta", 2}},
			Given{{"Sa", 5}, {"Se", 5}, {"Sc", 5}}, Given{{"Sa", 5}, {"Sd", 1}, {"Sd", 2}},
			Given{{"Sb", 1}, {"Sc", 2}, {"Sb", 3}}, Given{{"Sz", 1}, {"Sa", 1}}, Given{{"Q", 1}, {"Sa", 1}},
			Given{{"Sa", 5}, {"Sc", 5}, {"Se", 5}, {"T", 1}}})
	{
		EXPECT_THROW(store.ReplacePrefixed("S", given), std::invalid_argument);
		EXPECT_EQ(store.Snapshot(), before);
	}
	EXPECT_THROW(store.ReplacePrefixed({}, Given{{"R", 2}, {"Sc", 2}, {"Sb", 2}}), std::invalid_argument);
	EXPECT_EQ(store.Snapshot(), before);
}

TEST(PreferenceStoreFamilyTest, AValueEqualToTheStoredOneButOfAnotherKindOrSignIsWritten)
{
	engine::MemoryStore store;
	store.SetInt("a", 0);
	store.SetFloat("b", 0.f);
	store.SetFloat("c", 1.f);
	using Given = std::vector<engine::PreferenceStore::Entry>;
	store.ReplacePrefixed({}, Given{{"a", 0.f}, {"b", -0.f}, {"c", 1}});
	EXPECT_EQ(store.Snapshot().at("a").index(), 1u);
	EXPECT_TRUE(std::signbit(std::get<float>(store.Snapshot().at("b"))));
	EXPECT_EQ(store.Snapshot().at("c"), engine::PreferenceStore::Value(1));
}

// A writer that finds the stamp it saw after its own write knows the store holds just what it
// wrote: every change of the snapshot gives a stamp never seen, in this store or another, and
// what changes nothing keeps it.
TEST(PreferenceStoreStampTest, EveryChangeOfTheSnapshotGivesANewStampAndNothingElseDoes)
{
	using Given = std::vector<engine::PreferenceStore::Entry>;
	using Keys = std::vector<std::string_view>;
	engine::MemoryStore store;
	struct Step {
		const char *what;
		std::function<void()> act;
		bool changes;
	};
	const Step steps[] = {
		{"a key added", [&] { store.SetInt("a", 1); }, true},
		{"the same value set", [&] { store.SetInt("a", 1); }, false},
		{"another value", [&] { store.SetInt("a", 2); }, true},
		{"an equal value of the other kind", [&] { store.SetFloat("a", 2.f); }, true},
		{"a real 0", [&] { store.SetFloat("a", 0.f); }, true},
		{"-0 over 0", [&] { store.SetFloat("a", -0.f); }, true},
		{"a missing key deleted", [&] { store.DeleteKey("z"); }, false},
		{"a key deleted", [&] { store.DeleteKey("a"); }, true},
		{"a family given",
			[&] {
				store.ReplacePrefixed("b", Given{{"b", 1}, {"bb", 2}});
			},
			true},
		{"a family given again",
			[&] {
				store.ReplacePrefixed("b", Given{{"b", 1}, {"bb", 2}});
			},
			false},
		{"a family refused",
			[&] {
				EXPECT_THROW(store.ReplacePrefixed("b", Given{{"bc", 1}, {"b", 2}}), std::invalid_argument);
			},
			false},
		{"changes that change nothing",
			[&] {
				store.Change(Keys{"z"}, Given{{"b", 1}});
			},
			false},
		{"changes",
			[&] {
				store.Change(Keys{"bb", "z"}, Given{{"b", 3}, {"c", 4}});
				EXPECT_EQ(store.Snapshot(), (engine::PreferenceStore::Entries{{"b", 3}, {"c", 4}}));
			},
			true},
		{"a key deleted by the changes", [&] { store.Change(Keys{"c"}, {}); }, true},
		{"a batch abandoned",
			[&] {
				store.BeginBatch();
				const engine::PreferenceStore::Entries before = store.Snapshot();
				store.SetInt("b", 5);
				store.AbandonBatch(before);
			},
			true},
		{"every key deleted", [&] { store.DeleteAll(); }, true},
		{"an empty store emptied", [&] { store.DeleteAll(); }, false},
	};
	std::set<std::uint64_t> seen{store.Stamp()};
	for(const Step &step : steps)
	{
		const std::uint64_t before = store.Stamp();
		step.act();
		if(step.changes)
			EXPECT_TRUE(seen.insert(store.Stamp()).second) << step.what;
		else
			EXPECT_EQ(store.Stamp(), before) << step.what;
	}
	const engine::MemoryStore other(store.Snapshot());
	EXPECT_FALSE(seen.count(other.Stamp())) << "a store shares another's stamp";
}

TYPED_TEST(PreferenceStoreTest, NestedBatchesWriteOnceAtTheOutermostEnd)
{
	auto &store = this->store;
	store.SetInt("before", 1);
	ASSERT_TRUE(store.Flush());
	ASSERT_EQ(store.WriteCount(), 1u);
	std::string onDisk = this->backend.DiskBytes();

	store.BeginBatch();
	store.SetInt("step", 1);
	EXPECT_TRUE(store.Flush());
	store.BeginBatch();
	store.SetInt("step", 2);
	EXPECT_TRUE(store.Flush());
	EXPECT_TRUE(store.EndBatch());
	store.SetInt("step", 3);
	EXPECT_TRUE(store.Flush());
	EXPECT_TRUE(store.InBatch());
	EXPECT_EQ(store.WriteCount(), 1u);
	EXPECT_EQ(this->backend.DiskBytes(), onDisk);

	EXPECT_TRUE(store.EndBatch());
	EXPECT_FALSE(store.InBatch());
	EXPECT_EQ(store.WriteCount(), 2u);
	if(this->backend.HasDiskFile())
	{
		engine::FileStore::ParseResult written = engine::FileStore::Parse(this->backend.DiskBytes());
		EXPECT_FALSE(written.damaged);
		EXPECT_EQ(std::get<int>(written.entries.at("step")), 3);
	}
}

TYPED_TEST(PreferenceStoreTest, BatchWithoutFlushWritesNothing)
{
	auto &store = this->store;
	{
		engine::PreferenceBatch batch(store);
		store.SetInt("unsaved", 1);
	}
	EXPECT_EQ(store.WriteCount(), 0u);
	// Nor does a plain change: only a flush reaches storage.
	store.SetInt("also unsaved", 2);
	EXPECT_EQ(store.WriteCount(), 0u);
	EXPECT_EQ(this->backend.DiskBytes(), "");
}

// A batch left unfinished that may be abandoned writes nothing, even of a flush asked inside
// it or while it was open, and puts the snapshot back, so a later flush writes no half of it.
TYPED_TEST(PreferenceStoreTest, AnAbandonedBatchWritesNothingAndPutsTheSnapshotBack)
{
	auto &store = this->store;
	store.SetInt("kept", 1);
	ASSERT_TRUE(store.Flush());
	const std::string onDisk = this->backend.DiskBytes();
	{
		engine::PreferenceBatch batch(store, engine::PreferenceBatch::Unfinished::Abandoned);
		store.DeleteKey("kept");
		store.SetInt("half", 2);
		EXPECT_TRUE(store.Flush());
	}
	EXPECT_FALSE(store.InBatch());
	EXPECT_EQ(store.WriteCount(), 1u);
	EXPECT_EQ(this->backend.DiskBytes(), onDisk);
	EXPECT_EQ(store.GetInt("kept"), 1);
	EXPECT_FALSE(store.HasKey("half"));

	// Ended, the same batch writes once.
	{
		engine::PreferenceBatch batch(store, engine::PreferenceBatch::Unfinished::Abandoned);
		store.SetInt("whole", 3);
		store.Flush();
		EXPECT_TRUE(batch.End());
	}
	EXPECT_EQ(store.WriteCount(), 2u);
	EXPECT_EQ(store.GetInt("whole"), 3);
}

TYPED_TEST(PreferenceStoreTest, BatchHelperClosesOnEveryWayOut)
{
	auto &store = this->store;
	try
	{
		engine::PreferenceBatch batch(store);
		store.SetInt("saved", 1);
		store.Flush();
		throw std::runtime_error("a save step failed");
	}
	catch(const std::runtime_error &)
	{}
	EXPECT_FALSE(store.InBatch());
	EXPECT_EQ(store.WriteCount(), 1u);

	engine::PreferenceBatch batch(store);
	store.Flush();
	EXPECT_TRUE(batch.End());
	EXPECT_EQ(store.WriteCount(), 2u);
	EXPECT_TRUE(batch.End());
	EXPECT_EQ(store.WriteCount(), 2u);
}

TYPED_TEST(PreferenceStoreTest, UnmatchedEndBatchIsLoggedAndIgnored)
{
	engine::LogCapture log;
	EXPECT_FALSE(this->store.EndBatch());
	EXPECT_EQ(log.Lines(), (std::vector<std::string>{"PreferenceStore.EndBatch() - no batch is open."}));
	// The depth did not go below zero: a flush still writes at once.
	EXPECT_TRUE(this->store.Flush());
	EXPECT_EQ(this->store.WriteCount(), 1u);
}

// The caller was told a flush inside a batch would be made at its end; a store that goes
// away first must not drop it silently.
TEST(PreferenceStoreLifetimeTest, DroppedDeferredFlushIsLogged)
{
	engine::LogCapture log;
	{
		engine::MemoryStore store;
		store.BeginBatch();
		store.SetInt("key", 1);
		store.Flush();
	}
	{
		engine::MemoryStore store;
		store.BeginBatch();
	}
	EXPECT_EQ(
		log.Lines(), (std::vector<std::string>{"PreferenceStore.~PreferenceStore() - a batch was still open; "
											   "its deferred flush was not made."}));
}

}  // namespace
