// StoredSavedGameQuery.h
#pragma once

#include "shell/SavedGameQuery.h"

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

// The saves as the saved games' own check finds them, with the engine's shipped cards: a
// damaged game or season is erased with a log line, a season found over is settled and erased,
// and what is left is offered. An engine without a store, or without its cards, has neither.
class StoredSavedGameQuery : public SavedGameQuery {
public:
	explicit StoredSavedGameQuery(engine::Engine &engine)
		: engine(engine)
	{}

	bool SavedGameExists() const override;
	bool SavedSeasonExists() const override;

private:
	// The check, which erases what cannot be used; true when a usable game is saved.
	bool Inspect() const;

	engine::Engine &engine;
};

}  // namespace gridiron
