// Settings.cpp
#include "shell/Settings.h"

#include "core/GameControl.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "season/PlayerStats.h"
#include "shell/ButtonLabel.h"
#include "shell/PrivacyDialog.h"
#include "table/AudioPlayer.h"
#include "table/CrowdAudio.h"
#include "table/MusicAudio.h"
#include "table/SoundAudio.h"

#include <sstream>
#include <string>
#include <string_view>

namespace gridiron {

namespace {

using Log = engine::Log;

// Connects the panel's controls to the preference store and to the live audio and match objects.
// OnShown fills the controls from the store; each handler then stores its change, applies it to
// the objects that are present and marks it unflushed. Flush clears that mark, called by the exit
// button or by the quit listener that Awake adds.
const engine::ComponentRegistry::Registration<Settings> kSettingsType("Settings", [](auto &type) {
	type.Field("musicVolumeSlider", &Settings::musicVolumeSlider)
		.Field("effectsVolumeSlider", &Settings::effectsVolumeSlider)
		.Field("privacyDialog", &Settings::privacyDialog)
		.Field("useInjuriesButton", &Settings::useInjuriesButton)
		.Field("musicAudio", &Settings::musicAudio)
		.Field("effectsAudio", &Settings::effectsAudio)
		.Field("crowdAudio", &Settings::crowdAudio)
		.Field("gameControl", &Settings::gameControl)
		.Handler("ShowDialog", &Settings::ShowDialog)
		.Handler("MusicSliderValueChanged", &Settings::MusicSliderValueChanged)
		.Handler("EffectsSliderValueChanged", &Settings::EffectsSliderValueChanged)
		.Handler("UseInjuriesButtonPressed", &Settings::UseInjuriesButtonPressed)
		.Handler("ResetStatsButtonPressed", &Settings::ResetStatsButtonPressed)
		.Handler("PrivacyButtonPressed", &Settings::PrivacyButtonPressed)
		.Handler("ExitButtonPressed", &Settings::ExitButtonPressed);
});

// A template, so that the float volumes and the integer injuries flag share one line format. The
// prefix names OnShown, so calls from elsewhere would be logged under the wrong method.
template <class T>
void LogValue(std::string_view key, T value)
{
	std::ostringstream line;
	line << "Settings.OnShown() - " << key << " = " << value;
	Log::Write(line.str());
}

}  // namespace

void Settings::ShowDialog()
{
	GetObject().SetActive(true);
}

void Settings::MusicSliderValueChanged()
{
	Log::Write("Music slider adjusted");
	engine::Slider *slider = musicVolumeSlider.Get();
	if(!slider)
		return;
	const float value = slider->Value();
	// The playing source changes at once, and the preferred volume is kept in step with it.
	// Without a music object the value is still stored below.
	if(MusicAudio *music = musicAudio.Get())
	{
		music->GetSource().SetVolume(value);
		music->preferredAudioVolume = value;
	}
	GetEngine().Store().SetFloat(MusicAudio::kVolumeKey, value);
	unflushed = true;
}

void Settings::EffectsSliderValueChanged()
{
	Log::Write("Effects slider adjusted");
	engine::Slider *slider = effectsVolumeSlider.Get();
	if(!slider)
		return;
	const float value = slider->Value();
	if(SoundAudio *effects = effectsAudio.Get())
		effects->GetSource().SetVolume(value);
	// The crowd has its own level, which the slider scales: a slider at 0.5 and a preferred volume
	// of 0.6 give 0.3. The preferred volume itself is left alone, so repeated adjustments don't
	// compound.
	if(CrowdAudio *crowd = crowdAudio.Get())
		crowd->GetSource().SetVolume(value * crowd->preferredAudioVolume);
	GetEngine().Store().SetFloat(SoundAudio::kVolumeKey, value);
	unflushed = true;
}

void Settings::UseInjuriesButtonPressed()
{
	engine::Button *button = useInjuriesButton.Get();
	if(!button)
		return;
	// The label is the current state: "Yes" turns to off, and any other text turns to on. OnShown
	// must therefore have written the label before a press means anything.
	const bool injuries = ButtonLabel::Read(*button) != kYes;
	ButtonLabel::Write(*button, injuries ? kYes : kNo);
	GetEngine().Store().SetInt(kInjuriesKey, injuries ? 1 : 0);
	unflushed = true;
	// A match in progress takes the new setting at once; the start scene has no controller and
	// relies on the stored value.
	if(GameControl *control = gameControl.Get())
		control->useInjuries = GetEngine().Store().GetInt(kInjuriesKey, 1) != 0;
}

void Settings::ResetStatsButtonPressed()
{
	Log::Write("Settings.ResetStatsButtonPressed() - the career statistics are deleted");
	// Takes effect in the store without asking first, and counts as an unflushed change like the
	// other handlers' edits.
	PlayerStats::DeleteAll(GetEngine().Store());
	unflushed = true;
}

void Settings::PrivacyButtonPressed()
{
	if(PrivacyDialog *notice = privacyDialog.Get())
		notice->ShowDialog();
	else
		Log::Write("Settings.PrivacyButtonPressed() - the panel has no privacy notice");
}

void Settings::ExitButtonPressed()
{
	// Flushes on each exit, whether or not anything has changed.
	Flush("at the panel's exit");
	GetObject().SetActive(false);
}

void Settings::Awake()
{
	// Changes can only be made once the panel has been shown, which is when it wakes.
	quitListener = GetEngine().AddQuitListener([this] {
		// After an exit by the button nothing is pending, so quitting writes only changes made
		// since the last flush.
		if(unflushed)
			Flush("at quitting");
	});
}

void Settings::OnShown()
{
	Log::Write("Settings enabled");
	engine::Engine &engine = GetEngine();
	const float music = AudioPlayer::ReadStoredVolume(engine, MusicAudio::kVolumeKey, "Settings.OnShown()");
	LogValue(MusicAudio::kVolumeKey, music);
	// Set without notifying, because loading a value is not a change: a notification could run the
	// handler, store the value again and mark it unflushed.
	if(engine::Slider *slider = musicVolumeSlider.Get())
		slider->SetValueWithoutNotify(music);
	const float effects = AudioPlayer::ReadStoredVolume(engine, SoundAudio::kVolumeKey, "Settings.OnShown()");
	LogValue(SoundAudio::kVolumeKey, effects);
	if(engine::Slider *slider = effectsVolumeSlider.Get())
		slider->SetValueWithoutNotify(effects);
	// An absent key reads 1, so injuries are on until the player turns them off.
	const int injuries = engine.Store().GetInt(kInjuriesKey, 1);
	LogValue(kInjuriesKey, injuries);
	if(engine::Button *button = useInjuriesButton.Get())
		ButtonLabel::Write(*button, injuries != 0 ? kYes : kNo);
}

// Writes nothing to storage: a panel hidden by other means than its exit button keeps its
// unflushed mark for the quit listener.
void Settings::OnHidden()
{
	Log::Write("Settings disabled");
}

// The listener captures this panel, so it has to go before the panel does; otherwise quitting
// would call into a destroyed object.
void Settings::OnDestroyed()
{
	GetEngine().RemoveQuitListener(quitListener);
}

void Settings::Flush(const char *when)
{
	engine::PreferenceStore &store = GetEngine().Store();
	if(store.InBatch())
		Log::Write(std::string("Settings - flushed ") + when
				   + " while a save holds the store's batch open; written at the batch's end");
	// Inside a batch the store defers the write to the batch's end.
	store.Flush();
	// Cleared inside a batch too, since the batch's end then does the writing.
	unflushed = false;
}

}  // namespace gridiron
