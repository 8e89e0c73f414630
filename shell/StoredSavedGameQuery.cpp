// StoredSavedGameQuery.cpp
#include "shell/StoredSavedGameQuery.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "saves/SavedGameCheck.h"
#include "season/SeasonSchedule.h"
#include "table/CardLibrary.h"

#include <stdexcept>
#include <string>

namespace gridiron {

// Answers whether a saved game or a saved season can be offered. Both questions first run the same
// check over the store, which may erase saves; the game's answer is that check's result, while the
// season's is looked up afterwards and so reflects what the check left.
bool StoredSavedGameQuery::SavedGameExists() const
{
	return Inspect();
}

bool StoredSavedGameQuery::SavedSeasonExists() const
{
	// The result is dropped because it speaks for the game alone.
	Inspect();
	return engine.HasStore() && SeasonSchedule::SaveExists(engine.Store());
}

bool StoredSavedGameQuery::Inspect() const
{
	if(!engine.HasStore())
		return false;
	engine::PreferenceStore &store = engine.Store();
	try
	{
		CardLibrary &cards = CardLibrary::Of(engine);
		return SavedGameCheck::Inspect(store, cards.Players(), cards.Actions());
	}
	catch(const std::runtime_error &error)
	{
		// Without the cards a saved game cannot be checked, so none is offered.
		engine::Log::Write(
			std::string("StoredSavedGameQuery - the saved game is not checked: ") + error.what());
		return false;
	}
}

}  // namespace gridiron
