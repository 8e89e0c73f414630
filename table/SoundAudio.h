// SoundAudio.h
#pragma once

#include "core/DeckSoundPlayer.h"
#include "core/TeamInfo.h"
#include "engine/AudioClip.h"
#include "engine/FieldCodec.h"
#include "engine/Task.h"
#include "table/AudioPlayer.h"

#include <memory>
#include <string>
#include <string_view>

namespace gridiron {

// The table's sound-effect player: short effects by id on the effects source of its own
// object, at the stored effects volume. Only the first sixteen ids have clip slots; the
// others name moments that are silent by design, so asking for them plays nothing and says
// nothing. One-shots never cut each other off. It is also the card-drop sound of the decks.
class SoundAudio : public AudioPlayer, public DeckSoundPlayer {
public:
	enum class Sounds {
		None = 0,
		ButtonPress = 1,
		Disaster = 2,
		Swoosh = 3,
		CardFlip = 4,
		CardDrop = 5,
		CardsShuffle = 6,
		Whistle = 7,
		CrowdCheer = 8,
		CrowdBoo = 9,
		Counter = 10,
		Horn = 11,
		QuickWooshIn = 12,
		QuickWooshOut = 13,
		Shimmer = 14,
		CoinFlip = 15,
		Bell = 16,
		Touchdown = 17,
		FGAttempt = 18,
		FGSuccess = 19,
		FGFail = 20,
		FGBlocked = 21,
		Safety = 22,
		Injury = 23,
		EndDrive = 24,
		GoodOffense = 25,
		GoodDefense = 26,
		Overtime = 27,
		MadeItToPlayoffs = 28,
		MadeItToFinal = 29,
		WonFinal = 30,
		LostFinal = 31,
		NoPlayoffs = 32,
		MustWinGame = 33,
		WonGameDallas = 34,
		WonGamePhiladelphia = 35,
		WonGameNewEngland = 36,
		WonGameSanFrancisco = 37,
		WonGameChicago = 38,
		WonGameGreenBay = 39,
		WonGamePittsburgh = 40,
		WonGameAtlanta = 41,
		WonGameDenver = 42,
		WonGameSeattle = 43,
		WonGameAllStars = 44
	};
	static constexpr int kSoundCount = 45;
	// The ids from ButtonPress to here have clip slots.
	static constexpr Sounds kLastClipSound = Sounds::Bell;
	// The stored setting of the effects volume.
	static constexpr std::string_view kVolumeKey = "effectsVolume";

	// Names of the ids, as the log and scene files write them ("CardDrop"); an id outside
	// the enumeration is named by its number.
	static std::string GetSoundName(Sounds sound);
	static const engine::EnumNames<Sounds> &SoundNames();

	// Playing effects.
	void Play(Sounds soundToPlay);
	void PlayButtonSound();
	void PlayGameWonSound(TeamInfo::Teams team);
	void PlayCardDropSound() override;
	// A cheer or a boo faded in once the effects source is quiet; callers start it on the
	// match controller's object and go on.
	engine::Task<> PlayCrowdSound(bool cheer, float fadeTime);
	engine::Task<> FadeIn(Sounds soundToPlay, float fadeTime);

	// Clips: the slot of an id, or nullptr for an id without one or an empty slot.
	const engine::AudioClip *GetClip(Sounds soundToPlay) const;

	std::unique_ptr<Component> Clone() const override;

	// The clip slots, in id order.
	engine::AudioClip buttonPress;
	engine::AudioClip disaster;
	engine::AudioClip swoosh;
	engine::AudioClip cardFlip;
	engine::AudioClip cardDrop;
	engine::AudioClip cardsShuffle;
	engine::AudioClip whistle;
	engine::AudioClip crowdCheer;
	engine::AudioClip crowdBoo;
	engine::AudioClip counter;
	engine::AudioClip horn;
	engine::AudioClip quickWooshIn;
	engine::AudioClip quickWooshOut;
	engine::AudioClip shimmer;
	engine::AudioClip coinFlip;
	engine::AudioClip bell;

protected:
	void Start() override;
};

}  // namespace gridiron
