// Settings.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace gridiron {

class CrowdAudio;
class GameControl;
class MusicAudio;
class PrivacyDialog;
class SoundAudio;

// The settings panel, in the start scene and on the match table: the music and effects
// volumes, whether injuries are played, the reset of the career statistics and the privacy
// notice. Showing it loads its controls from the store; each change is stored at once and
// reaches storage when the panel is closed with its exit button, or when the app quits in
// order with changes still unwritten. A flush asked while a save holds the store's batch open
// is written with that save, at the batch's end, so a half-built save never reaches storage.
// The match finds it by its object name, "Settings".
class Settings : public engine::Component {
public:
	static constexpr const char *kObjectName = "Settings";
	static constexpr const char *kInjuriesKey = "useInjuries";
	static constexpr const char *kYes = "Yes";
	static constexpr const char *kNo = "No";

	void ShowDialog();

	// Bound to the controls; the sliders report when the finger is lifted.
	void MusicSliderValueChanged();
	void EffectsSliderValueChanged();
	void UseInjuriesButtonPressed();
	void ResetStatsButtonPressed();
	void PrivacyButtonPressed();
	void ExitButtonPressed();

	// Whether changes are stored but not yet written to storage.
	bool HasUnflushedChanges() const { return unflushed; }

	engine::Ref<engine::Slider> musicVolumeSlider;
	engine::Ref<engine::Slider> effectsVolumeSlider;
	engine::Ref<PrivacyDialog> privacyDialog;
	engine::Ref<engine::Button> useInjuriesButton;  // its label reads "Yes" or "No"
	engine::Ref<MusicAudio> musicAudio;
	engine::Ref<SoundAudio> effectsAudio;
	engine::Ref<CrowdAudio> crowdAudio;    // none in the start scene
	engine::Ref<GameControl> gameControl;  // none in the start scene

protected:
	void Awake() override;
	void OnShown() override;
	void OnHidden() override;
	void OnDestroyed() override;

private:
	void Flush(const char *when);

	bool unflushed = false;
	int quitListener = 0;
};

}  // namespace gridiron
