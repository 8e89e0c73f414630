// CardLibrary.h
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

// The shipped cards of one engine: both card dictionaries, read from the content root of the
// engine's scene loader the first time a table asks for them, with every card picture
// registered in the engine's texture generators. The dictionaries are the process's, made
// once for the same card files (CardContentLoader::LoadDictionaries); the engine holds them
// as long as it lives, so the rows, decks and pictures that point at them never outlive them.
class CardLibrary {
public:
	static CardLibrary &Of(engine::Engine &engine);

	explicit CardLibrary(engine::Engine &engine);

	// The dictionaries; the first call reads them and registers the pictures. Throws
	// std::runtime_error when no scene loader is installed or the content is broken.
	const PlayerCardDictionary &Players();
	const ActionCardDictionary &Actions();
	// Reads from the given root, unless the cards are read already.
	void Load(const std::filesystem::path &contentRoot);
	bool IsLoaded() const { return players != nullptr; }

private:
	void EnsureLoaded();

	engine::Engine &engine;
	std::shared_ptr<const PlayerCardDictionary> players;
	std::shared_ptr<const ActionCardDictionary> actions;
};

}  // namespace gridiron
