// MusicVolumeSlider.h
#pragma once

#include "shell/SettingsSlider.h"

namespace gridiron {

// The slider of the music volume.
class MusicVolumeSlider : public SettingsSlider {
protected:
	void Report(Settings &panel) override;
};

}  // namespace gridiron
