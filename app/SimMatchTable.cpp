// SimMatchTable.cpp
#include "app/SimMatchTable.h"

#include "engine/PreferenceStore.h"

#include <utility>

namespace gridiron {

// Reseeds the draw on each call, then hands out the held table set up again or, when a reason
// stands against that, a new one built with the store.
SimTable &SimMatchTable::ForMatch(std::uint64_t seed, const std::filesystem::path &root,
	std::unique_ptr<engine::PreferenceStore> store, bool keep)
{
	random = engine::SeededRandom(seed);
	freshTableReason.clear();
	if(table)
	{
		if(!reusable)
			freshTableReason = "the last match on the table did not pass";
		else if(root != contentRoot || keep != keepBuiltScenes)
			freshTableReason = "the match asks for other content or another loader";
		else
			freshTableReason = table->SetUpAgain(store);
	}
	// Stays false until MatchPassed(), so a match that ends any other way costs the next its
	// reuse.
	reusable = false;
	// The reason is empty on the first call too, hence the test for a table.
	if(table && freshTableReason.empty())
		return *table;
	// The old table goes before the new one is made.
	table.reset();
	contentRoot = root;
	keepBuiltScenes = keep;
	table = std::make_unique<SimTable>(random, contentRoot, std::move(store), keepBuiltScenes);
	return *table;
}

}  // namespace gridiron
