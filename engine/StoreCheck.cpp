// StoreCheck.cpp
#include "engine/StoreCheck.h"

#include "engine/PreferenceStore.h"

#include <variant>

namespace engine {

// Reads integers from a store and keeps one reason string that doubles as the failure flag. Int()
// and Flag() go through Read(), which declines once a reason is set. The store is held by
// reference and must outlive the check.
StoreCheck::StoreCheck(const PreferenceStore &store)
	: store(store)
{}

bool StoreCheck::Read(std::string_view key, int &value)
{
	if(Failed())
		return false;
	const PreferenceStore::Entries &entries = store.Snapshot();
	auto found = entries.find(key);
	if(found == entries.end())
	{
		reason = "\"" + std::string(key) + "\" is missing";
		return false;
	}
	if(!std::holds_alternative<int>(found->second))
	{
		reason = "\"" + std::string(key) + "\" holds a real where an integer belongs";
		return false;
	}
	value = std::get<int>(found->second);
	return true;
}

int StoreCheck::Int(std::string_view key, Range range)
{
	int value = 0;
	if(!Read(key, value))
		return range.low;
	if(!range.Contains(value))
	{
		// A stored 4 against 1 to 3 notes the reason and returns 1.
		reason = "\"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside "
				 + std::to_string(range.low) + " to " + std::to_string(range.high);
		return range.low;
	}
	return value;
}

bool StoreCheck::Flag(std::string_view key)
{
	int value = 0;
	return Read(key, value) && value != 0;
}

bool StoreCheck::Has(std::string_view key) const
{
	return store.Snapshot().find(key) != store.Snapshot().end();
}

bool StoreCheck::Require(bool holds, std::string_view why)
{
	// An earlier reason stays, since a relation may fail only because refused reads gave low ends.
	// An empty why would not count as a failure.
	if(!holds && !Failed())
		reason = std::string(why);
	return holds;
}

}  // namespace engine
