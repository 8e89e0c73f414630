// EffectVolumeSlider.h
#pragma once

#include "shell/SettingsSlider.h"

namespace gridiron {

// The slider of the sound effects' volume.
class EffectVolumeSlider : public SettingsSlider {
protected:
	void Report(Settings &panel) override;
};

}  // namespace gridiron
