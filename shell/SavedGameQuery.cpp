// SavedGameQuery.cpp
#include "shell/SavedGameQuery.h"

#include "engine/Engine.h"
#include "shell/StoredSavedGameQuery.h"

#include <utility>

namespace gridiron {

// Keeps one query per engine in a service slot, filled with the default on the first request that
// finds it empty.
const SavedGameQuery &SavedGameQuery::Of(engine::Engine &engine)
{
	Installed &installed = engine.Service<Installed>();
	if(!installed.query)
		installed.query = std::make_shared<StoredSavedGameQuery>(engine);
	// The slot shares ownership, so don't hold this reference across an Install.
	return *installed.query;
}

void SavedGameQuery::Install(engine::Engine &engine, std::shared_ptr<const SavedGameQuery> query)
{
	engine.Service<Installed>().query = std::move(query);
}

}  // namespace gridiron
