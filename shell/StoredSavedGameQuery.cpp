// StoredSavedGameQuery.cpp
#include "shell/StoredSavedGameQuery.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "season/SeasonSchedule.h"

namespace gridiron {

namespace {

constexpr int kAbsent = -1;

}  // namespace

bool StoredSavedGameQuery::SavedGameExists() const
{
	return engine.HasStore() && engine.Store().GetInt(kGameKey, kAbsent) != kAbsent;
}

bool StoredSavedGameQuery::SavedSeasonExists() const
{
	return engine.HasStore() && SeasonSchedule::SaveExists(engine.Store());
}

}  // namespace gridiron
