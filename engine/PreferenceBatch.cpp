// PreferenceBatch.cpp
#include "engine/PreferenceBatch.h"

namespace engine {

PreferenceBatch::PreferenceBatch(PreferenceStore &store)
	: store(store)
{
	store.BeginBatch();
}

PreferenceBatch::~PreferenceBatch()
{
	// A failed write has already been logged by the store.
	End();
}

bool PreferenceBatch::End()
{
	if(open)
	{
		open = false;
		result = store.EndBatch();
	}
	return result;
}

}  // namespace engine
