// PreferenceBatch.cpp
#include "engine/PreferenceBatch.h"

#include <utility>

namespace engine {

PreferenceBatch::PreferenceBatch(PreferenceStore &store, Unfinished unfinished)
	: store(store)
{
	if(unfinished == Unfinished::Abandoned)
		before = store.Snapshot();
	store.BeginBatch();
}

PreferenceBatch::~PreferenceBatch()
{
	if(open && before)
	{
		open = false;
		store.AbandonBatch(std::move(*before));
		return;
	}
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
