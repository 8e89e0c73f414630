// StoredSavedGameQuery.h
#pragma once

#include "shell/SavedGameQuery.h"

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

// The saves as the preference store marks them: a game in progress while "gameState" holds a
// value other than -1, a season while "ScheduleCurrentWeek" does (both read with the default
// -1). It does not look further into either save; an engine without a store has neither.
class StoredSavedGameQuery : public SavedGameQuery {
public:
	static constexpr const char *kGameKey = "gameState";
	static constexpr const char *kSeasonKey = "ScheduleCurrentWeek";

	explicit StoredSavedGameQuery(engine::Engine &engine)
		: engine(engine)
	{}

	bool SavedGameExists() const override;
	bool SavedSeasonExists() const override;

private:
	bool Marked(const char *key) const;

	engine::Engine &engine;
};

}  // namespace gridiron
