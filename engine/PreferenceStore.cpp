// PreferenceStore.cpp
#include "engine/PreferenceStore.h"

#include "engine/Log.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

PreferenceStore::~PreferenceStore()
{
	// The caller was told its flush would happen at the batch's end, which never came.
	if(flushDeferred)
		Log::Write(
			"PreferenceStore.~PreferenceStore() - a batch was still open; its deferred flush was not made.");
}

PreferenceStore::PreferenceStore()
	: lastSet(entries.end())
{}

PreferenceStore::PreferenceStore(Entries entries)
	: entries(std::move(entries))
	, lastSet(this->entries.end())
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
		it->second = value;
		lastSet = it;
		return;
	}
	lastSet = Insert(it, key, value);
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
}

void PreferenceStore::DeleteAll()
{
	// A saved game deletes every key and writes most of them again at once: the nodes and
	// their key strings are kept for those writes instead of freed and allocated anew.
	spareNodes.reserve(spareNodes.size() + entries.size());
	lastSet = entries.end();
	while(!entries.empty())
		spareNodes.push_back(entries.extract(entries.begin()));
}

void PreferenceStore::ReplacePrefixed(std::string_view prefix, std::span<const Entry> sorted)
{
	for(std::size_t i = 0; i < sorted.size(); ++i)
		if(!sorted[i].first.starts_with(prefix) || (i > 0 && !(sorted[i - 1].first < sorted[i].first)))
			throw std::invalid_argument(
				"PreferenceStore.ReplacePrefixed() - \"" + std::string(sorted[i].first)
				+ "\" is out of byte order or outside \"" + std::string(prefix) + "\"");
	lastSet = entries.end();
	auto it = entries.lower_bound(prefix);
	// Never erased below, so it stays valid.
	const auto end = FamilyEnd(prefix);
	auto inFamily = [&] { return it != end; };
	for(const auto &[key, value] : sorted)
	{
		int order = 1;
		// Keys of the family that are not given any more go.
		while(inFamily() && (order = std::string_view(it->first).compare(key)) < 0)
		{
			spareNodes.push_back(entries.extract(it++));
			order = 1;
		}
		if(inFamily() && order == 0)
		{
			(it++)->second = value;
			continue;
		}
		Insert(it, key, value);
	}
	while(inFamily())
		spareNodes.push_back(entries.extract(it++));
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
