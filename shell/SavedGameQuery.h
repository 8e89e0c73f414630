// SavedGameQuery.h
#pragma once

#include <memory>

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

// What the start screen asks of the saves: is a usable game in progress saved, is a season
// saved that can go on. The menus only ask; by default the saves' own check answers
// (StoredSavedGameQuery), and a test may install another on the engine.
class SavedGameQuery {
public:
	virtual ~SavedGameQuery() = default;

	virtual bool SavedGameExists() const = 0;
	virtual bool SavedSeasonExists() const = 0;

	// The engine's query: the one installed, else one over the engine's preference store.
	static const SavedGameQuery &Of(engine::Engine &engine);
	// An empty query puts the default back.
	static void Install(engine::Engine &engine, std::shared_ptr<const SavedGameQuery> query);

private:
	struct Installed {
		std::shared_ptr<const SavedGameQuery> query;
	};
};

}  // namespace gridiron
