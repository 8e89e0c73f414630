// SettingsSlider.h
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class Settings;

// A volume slider of the settings panel: it tells the panel its value once the finger is
// lifted, not at every step of the drag, so that a drag stores one value.
class SettingsSlider : public engine::Component, public engine::EventSystemHandler {
public:
	bool Handles(Kind kind) const override { return kind == Kind::Up; }
	void OnPointerUp(const engine::EventSystemPointer &pointer) override;

	engine::Ref<engine::SceneObject> settings;  // the object that carries the panel

protected:
	virtual void Report(Settings &panel) = 0;
};

}  // namespace gridiron
