// StoredSavedGameQuery.h
#pragma once

#include "shell/SavedGameQuery.h"

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

// The saves as the preference store marks them: a game in progress while "gameState" holds a
// value other than -1 (read with the default -1), a season as the season itself tells. It does
// not look further into the saved game; an engine without a store has neither.
class StoredSavedGameQuery : public SavedGameQuery {
public:
	static constexpr const char *kGameKey = "gameState";

	explicit StoredSavedGameQuery(engine::Engine &engine)
		: engine(engine)
	{}

	bool SavedGameExists() const override;
	bool SavedSeasonExists() const override;

private:
	engine::Engine &engine;
};

}  // namespace gridiron
