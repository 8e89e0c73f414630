// AudioClip.cpp
#include "engine/AudioClip.h"

#include "engine/AudioBackend.h"

namespace engine {

// Loads the clip through the engine's backend and keeps its length; a failed load clears an
// earlier length.
bool AudioClip::Load(Engine &engine)
{
	if(IsEmpty())
		return false;
	duration = AudioBackend::Of(engine).Load(key);
	return duration.has_value();
}

}  // namespace engine
