// SimWatchedStore.h
#pragma once

#include "engine/MemoryStore.h"
#include "engine/SeededRandom.h"

#include <functional>
#include <string>
#include <utility>

namespace gridiron {

// The driver's memory store, telling the watcher of each game save as it is written, with the
// draw's state at that instant (the store keeps no draw).
class SimWatchedStore final : public engine::MemoryStore {
public:
	using Watcher = std::function<void(const Entries &, const std::string &)>;
	SimWatchedStore(const engine::SeededRandom &random, Watcher watcher)
		: random(random)
		, watcher(std::move(watcher))
	{}

protected:
	bool WriteSnapshot(const Entries &snapshot) override
	{
		if(watcher && snapshot.count("gameState"))
			watcher(snapshot, random.State());
		return true;
	}

private:
	const engine::SeededRandom &random;
	Watcher watcher;
};

}  // namespace gridiron
