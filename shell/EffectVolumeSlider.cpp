// EffectVolumeSlider.cpp
#include "shell/EffectVolumeSlider.h"

#include "engine/ComponentRegistry.h"
#include "shell/Settings.h"

namespace gridiron {

namespace {

// Overrides the slider base's Report hook to tell the settings panel that the effects slider
// changed; the call itself carries no value.
const engine::ComponentRegistry::Registration<EffectVolumeSlider> kEffectVolumeSliderType(
	"EffectVolumeSlider", [](auto &type) { type.Field("settings", &EffectVolumeSlider::settings); });

}  // namespace

void EffectVolumeSlider::Report(Settings &panel)
{
	panel.EffectsSliderValueChanged();
}

}  // namespace gridiron
