// AudioBackend.cpp
#include "engine/AudioBackend.h"

#include "engine/Engine.h"
#include "engine/RecordingAudioBackend.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// The engine's service that holds its backend.
struct AudioBackendSlot {
	// Owns the backend; null until the first Of() or Install() on this engine.
	std::unique_ptr<AudioBackend> backend;
};

}  // namespace

AudioBackend &AudioBackend::Of(Engine &engine)
{
	AudioBackendSlot &slot = engine.Service<AudioBackendSlot>();
	// Created on first request, so an engine with nothing installed still gets a backend, and
	// later calls return the same one.
	if(!slot.backend)
		slot.backend = std::make_unique<RecordingAudioBackend>(engine);
	return *slot.backend;
}

AudioBackend &AudioBackend::Install(Engine &engine, std::unique_ptr<AudioBackend> backend)
{
	if(!backend)
		throw std::invalid_argument("AudioBackend.Install() - no backend given");
	AudioBackendSlot &slot = engine.Service<AudioBackendSlot>();
	// The assignment destroys any earlier backend, so references obtained from Of() before this
	// point must not be used again.
	slot.backend = std::move(backend);
	return *slot.backend;
}

}  // namespace engine
