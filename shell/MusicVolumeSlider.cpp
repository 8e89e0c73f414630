// MusicVolumeSlider.cpp
#include "shell/MusicVolumeSlider.h"

#include "engine/ComponentRegistry.h"
#include "shell/Settings.h"

namespace gridiron {

namespace {

// Reports this slider to the settings panel through the panel's music handler; the panel is bound
// from the scene under the name "settings".
const engine::ComponentRegistry::Registration<MusicVolumeSlider> kMusicVolumeSliderType(
	"MusicVolumeSlider", [](auto &type) { type.Field("settings", &MusicVolumeSlider::settings); });

}  // namespace

void MusicVolumeSlider::Report(Settings &panel)
{
	panel.MusicSliderValueChanged();
}

}  // namespace gridiron
