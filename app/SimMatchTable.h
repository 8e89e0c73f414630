// SimMatchTable.h
#pragma once

#include "app/SimTable.h"
#include "engine/SeededRandom.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

// The table a run of matches plays on, with its draw: the first match gets a fresh table and
// each next one the same table set up again in place (SimTable::SetUpAgain), which plays as a
// fresh one would. After a match that did not pass, or when the table cannot be set up again,
// the match gets a fresh table and FreshTableReason() says why.
class SimMatchTable {
public:
	// The draw of the tables given out, seeded anew for each match.
	engine::SeededRandom &Draw() { return random; }
	// A table for a match of the seed with the store given, to be loaded (SimTable::Load).
	SimTable &ForMatch(std::uint64_t seed, const std::filesystem::path &contentRoot,
		std::unique_ptr<engine::PreferenceStore> store, bool keepBuiltScenes);
	// The match on the last table given out passed: the next may be set up on it.
	void MatchPassed() { reusable = true; }
	// Why the last ForMatch() gave a fresh table though it had one; empty otherwise.
	const std::string &FreshTableReason() const { return freshTableReason; }

private:
	engine::SeededRandom random{0};
	std::unique_ptr<SimTable> table;
	std::filesystem::path contentRoot;
	bool keepBuiltScenes = true;
	bool reusable = false;
	std::string freshTableReason;
};

}  // namespace gridiron
