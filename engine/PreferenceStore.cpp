// PreferenceStore.cpp
#include "engine/PreferenceStore.h"

#include "engine/Log.h"

#include <utility>

namespace engine {

PreferenceStore::~PreferenceStore()
{
	// The caller was told its flush would happen at the batch's end, which never came.
	if(flushDeferred)
		Log::Write(
			"PreferenceStore.~PreferenceStore() - a batch was still open; its deferred flush was not made.");
}

PreferenceStore::PreferenceStore(Entries entries)
	: entries(std::move(entries))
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
	auto it = entries.find(key);
	if(it == entries.end())
		entries.emplace(std::string(key), value);
	else
		it->second = value;
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
	auto it = entries.find(key);
	if(it == entries.end())
		entries.emplace(std::string(key), value);
	else
		it->second = value;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
	auto it = entries.find(key);
	if(it != entries.end())
		entries.erase(it);
}

void PreferenceStore::DeleteAll()
{
	entries.clear();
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
