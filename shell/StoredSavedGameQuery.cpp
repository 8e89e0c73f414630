// StoredSavedGameQuery.cpp
#include "shell/StoredSavedGameQuery.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace gridiron {

namespace {

constexpr int kAbsent = -1;

}  // namespace

bool StoredSavedGameQuery::SavedGameExists() const
{
	return Marked(kGameKey);
}

bool StoredSavedGameQuery::SavedSeasonExists() const
{
	return Marked(kSeasonKey);
}

bool StoredSavedGameQuery::Marked(const char *key) const
{
	return engine.HasStore() && engine.Store().GetInt(key, kAbsent) != kAbsent;
}

}  // namespace gridiron
