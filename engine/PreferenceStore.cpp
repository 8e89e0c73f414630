// PreferenceStore.cpp
#include "engine/PreferenceStore.h"

#include "engine/Log.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// The same value bit for bit: 0 and -0 are written apart.
bool SameValue(const PreferenceStore::Value &stored, const PreferenceStore::Value &given)
{
	if(stored.index() != given.index())
		return false;
	if(const int *value = std::get_if<int>(&stored))
		return *value == std::get<int>(given);
	return std::bit_cast<std::uint32_t>(std::get<float>(stored))
		   == std::bit_cast<std::uint32_t>(std::get<float>(given));
}

// Stamps are handed out once in the process, so that no two snapshots of any stores share one.
std::uint64_t NewStamp()
{
	static std::atomic<std::uint64_t> next{1};
	return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

PreferenceStore::~PreferenceStore()
{
	// The caller was told its flush would happen at the batch's end, which never came.
	if(flushDeferred)
		Log::Write(
			"PreferenceStore.~PreferenceStore() - a batch was still open; its deferred flush was not made.");
}

PreferenceStore::PreferenceStore()
	: lastSet(entries.end())
	, stamp(NewStamp())
{}

PreferenceStore::PreferenceStore(Entries entries)
	: entries(std::move(entries))
	, lastSet(this->entries.end())
	, stamp(NewStamp())
{}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
	auto it = entries.find(key);
	if(it == entries.end())
		return defaultValue;
	const int *value = std::get_if<int>(&it->second);
	return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
	auto it = entries.find(key);
	if(it == entries.end())
		return defaultValue;
	const float *value = std::get_if<float>(&it->second);
	return value ? *value : defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const
{
	return entries.find(key) != entries.end();
}

std::vector<std::string> PreferenceStore::Keys() const
{
	std::vector<std::string> keys;
	keys.reserve(entries.size());
	for(const auto &entry : entries)
		keys.push_back(entry.first);
	return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
	Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
	Set(key, value);
}

void PreferenceStore::Set(std::string_view key, Value value)
{
	// A save writes families of keys one after another in their order: the place right after
	// the key set last is tried first, else one descent of the tree finds the bound, which is
	// the hint for the insertion.
	auto it = entries.end();
	bool bounded = false;
	if(lastSet != entries.end() && std::string_view(lastSet->first) < key)
	{
		it = std::next(lastSet);
		bounded = it == entries.end() || !(std::string_view(it->first) < key);
	}
	if(!bounded)
		it = entries.lower_bound(key);
	if(it != entries.end() && it->first == key)
	{
		lastSet = it;
		if(SameValue(it->second, value))
			return;
		it->second = value;
	}
	else
		lastSet = Insert(it, key, value);
	Changed();
}

PreferenceStore::Entries::iterator PreferenceStore::Insert(
	Entries::const_iterator hint, std::string_view key, Value value)
{
	if(spareNodes.empty())
		return entries.emplace_hint(hint, std::string(key), value);
	Entries::node_type node = std::move(spareNodes.back());
	spareNodes.pop_back();
	node.key().assign(key);
	node.mapped() = value;
	return entries.insert(hint, std::move(node));
}

void PreferenceStore::DeleteKey(std::string_view key)
{
	auto it = entries.find(key);
	if(it == entries.end())
		return;
	if(it == lastSet)
		lastSet = entries.end();
	entries.erase(it);
	Changed();
}

void PreferenceStore::DeleteAll()
{
	if(entries.empty())
		return;
	Changed();
	// A saved game deletes every key and writes most of them again at once: the nodes and
	// their key strings are kept for those writes instead of freed and allocated anew.
	spareNodes.reserve(spareNodes.size() + entries.size());
	lastSet = entries.end();
	while(!entries.empty())
		spareNodes.push_back(entries.extract(entries.begin()));
}

void PreferenceStore::ReplacePrefixed(std::string_view prefix, std::span<const Entry> sorted)
{
	// One walk beside the family finds what differs and checks the list, changing nothing: a
	// given key equal to a stored one is in byte order and in the family by that alone, so
	// only a key to insert is compared with the one before it. A refused list leaves the
	// store as it was; then the differences are made in the walk's order.
	replaceSteps.clear();
	auto it = entries.lower_bound(prefix);
	const auto end = FamilyEnd(prefix);
	for(std::size_t i = 0; i < sorted.size(); ++i)
	{
		const auto &[key, value] = sorted[i];
		int order = 1;
		// Keys of the family that are not given any more go.
		while(it != end && (order = std::string_view(it->first).compare(key)) < 0)
		{
			replaceSteps.push_back({ReplaceStep::Kind::Drop, it++, 0});
			order = 1;
		}
		if(it != end && order == 0)
		{
			if(!SameValue(it->second, value))
				replaceSteps.push_back({ReplaceStep::Kind::Set, it, i});
			++it;
			continue;
		}
		if(!key.starts_with(prefix) || (i > 0 && !(sorted[i - 1].first < key)))
			throw std::invalid_argument("PreferenceStore.ReplacePrefixed() - \"" + std::string(key)
										+ "\" is out of byte order or outside \"" + std::string(prefix)
										+ "\"");
		replaceSteps.push_back({ReplaceStep::Kind::Insert, it, i});
	}
	while(it != end)
		replaceSteps.push_back({ReplaceStep::Kind::Drop, it++, 0});

	lastSet = entries.end();
	if(!replaceSteps.empty())
		Changed();
	// A dropped key is never the place of a later insertion: the walk had passed it.
	for(const ReplaceStep &step : replaceSteps)
		switch(step.kind)
		{
		case ReplaceStep::Kind::Drop:
			spareNodes.push_back(entries.extract(step.at));
			break;
		case ReplaceStep::Kind::Set:
			step.at->second = sorted[step.given].second;
			break;
		case ReplaceStep::Kind::Insert:
			Insert(step.at, sorted[step.given].first, sorted[step.given].second);
			break;
		}
}

void PreferenceStore::Change(std::span<const std::string_view> deleted, std::span<const Entry> set)
{
	// The nodes of the keys deleted serve the keys set next (a card moved to another pile).
	lastSet = entries.end();
	for(std::string_view key : deleted)
		if(auto it = entries.find(key); it != entries.end())
		{
			spareNodes.push_back(entries.extract(it));
			Changed();
		}
	for(const auto &[key, value] : set)
		Set(key, value);
}

void PreferenceStore::Changed()
{
	stamp = NewStamp();
}

PreferenceStore::Entries::iterator PreferenceStore::FamilyEnd(std::string_view prefix)
{
	// The first key past every one that starts with the prefix: the bound of the prefix with
	// its last byte that can grow grown by one.
	std::string past(prefix);
	while(!past.empty() && static_cast<unsigned char>(past.back()) == 0xff)
		past.pop_back();
	if(past.empty())
		return entries.end();
	past.back() = static_cast<char>(static_cast<unsigned char>(past.back()) + 1);
	return entries.lower_bound(past);
}

bool PreferenceStore::Flush()
{
	if(batchDepth > 0)
	{
		flushDeferred = true;
		return true;
	}
	return Write();
}

void PreferenceStore::BeginBatch()
{
	++batchDepth;
}

bool PreferenceStore::EndBatch()
{
	if(batchDepth == 0)
	{
		Log::Write("PreferenceStore.EndBatch() - no batch is open.");
		return false;
	}
	if(--batchDepth > 0 || !flushDeferred)
		return true;
	flushDeferred = false;
	return Write();
}

void PreferenceStore::AbandonBatch(Entries before)
{
	if(batchDepth == 0)
	{
		Log::Write("PreferenceStore.AbandonBatch() - no batch is open.");
		return;
	}
	entries = std::move(before);
	lastSet = entries.end();
	Changed();
	if(--batchDepth == 0)
		flushDeferred = false;
}

bool PreferenceStore::Write()
{
	if(!WriteSnapshot(entries))
		return false;
	++writeCount;
	return true;
}

}  // namespace engine
