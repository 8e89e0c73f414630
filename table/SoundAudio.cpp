// SoundAudio.cpp
#include "table/SoundAudio.h"

#include "engine/AudioClipField.h"
#include "engine/AudioSource.h"
#include "engine/AudioTweens.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/Wait.h"

#include <array>
#include <utility>

namespace gridiron {

namespace {

// Turns a sound id into a clip and plays it on the object's one audio source. The named play
// methods pick an id and end in Play, which looks up the slot through GetClip and drops ids
// without a filled one. The crowd path first waits for the source to fall quiet, then lets FadeIn
// raise its volume from zero. Since that source is shared, its volume during a fade also belongs
// to whatever else is started on it.
constexpr std::array<const char *, SoundAudio::kSoundCount> kNames = {"None", "ButtonPress", "Disaster",
	"Swoosh", "CardFlip", "CardDrop", "CardsShuffle", "Whistle", "CrowdCheer", "CrowdBoo", "Counter", "Horn",
	"QuickWooshIn", "QuickWooshOut", "Shimmer", "CoinFlip", "Bell", "Touchdown", "FGAttempt", "FGSuccess",
	"FGFail", "FGBlocked", "Safety", "Injury", "EndDrive", "GoodOffense", "GoodDefense", "Overtime",
	"MadeItToPlayoffs", "MadeItToFinal", "WonFinal", "LostFinal", "NoPlayoffs", "MustWinGame",
	"WonGameDallas", "WonGamePhiladelphia", "WonGameNewEngland", "WonGameSanFrancisco", "WonGameChicago",
	"WonGameGreenBay", "WonGamePittsburgh", "WonGameAtlanta", "WonGameDenver", "WonGameSeattle",
	"WonGameAllStars"};

// The poll of PlayCrowdSound while another effect sounds.
constexpr double kCrowdPollSeconds = 0.1;

// A new clip slot needs a line here as well as a case in GetClip; without the case its id stays
// silent even when the slot is filled.
const engine::ComponentRegistry::Registration<SoundAudio> kSoundAudioType("SoundAudio", [](auto &type) {
	type.Field("buttonPress", &SoundAudio::buttonPress)
		.Field("disaster", &SoundAudio::disaster)
		.Field("swoosh", &SoundAudio::swoosh)
		.Field("cardFlip", &SoundAudio::cardFlip)
		.Field("cardDrop", &SoundAudio::cardDrop)
		.Field("cardsShuffle", &SoundAudio::cardsShuffle)
		.Field("whistle", &SoundAudio::whistle)
		.Field("crowdCheer", &SoundAudio::crowdCheer)
		.Field("crowdBoo", &SoundAudio::crowdBoo)
		.Field("counter", &SoundAudio::counter)
		.Field("horn", &SoundAudio::horn)
		.Field("quickWooshIn", &SoundAudio::quickWooshIn)
		.Field("quickWooshOut", &SoundAudio::quickWooshOut)
		.Field("shimmer", &SoundAudio::shimmer)
		.Field("coinFlip", &SoundAudio::coinFlip)
		.Field("bell", &SoundAudio::bell)
		.Handler("PlayButtonSound", &SoundAudio::PlayButtonSound);
});

}  // namespace

std::string SoundAudio::GetSoundName(Sounds sound)
{
	int id = static_cast<int>(sound);
	// Tested before the table is indexed: id 44 still gives "WonGameAllStars", while 45 gives "45"
	// and -1 gives "-1".
	if(id < 0 || id >= kSoundCount)
		return std::to_string(id);
	// The position in kNames is the id, so a new sound goes into the enumeration and the table at
	// the same place. A table shorter than kSoundCount would still compile and leave null pointers
	// at its end, from which no string can be built.
	return kNames[static_cast<std::size_t>(id)];
}

const engine::EnumNames<SoundAudio::Sounds> &SoundAudio::SoundNames()
{
	// Built on first use, so registrations in other files may ask for it while statics start.
	static const engine::EnumNames<Sounds> names = [] {
		engine::EnumNames<Sounds> built;
		// Counting works because the ids run from 0 without gaps; a gap would pair later names
		// with the wrong ids.
		for(int id = 0; id < kSoundCount; ++id)
			built.emplace_back(kNames[static_cast<std::size_t>(id)], static_cast<Sounds>(id));
		return built;
	}();
	return names;
}

void SoundAudio::Play(Sounds soundToPlay)
{
	const engine::AudioClip *clip = GetClip(soundToPlay);
	// Left before the log line, so the log holds only sounds that reached the source.
	if(!clip)
		return;
	engine::Log::Write("SoundAudio.Play() - Playing sound " + GetSoundName(soundToPlay) + " immediately");
	GetSource().PlayOneShot(*clip, 1.f);
}

void SoundAudio::PlayButtonSound()
{
	Play(Sounds::ButtonPress);
}

// The ids chosen here lie past Bell, so GetClip answers nullptr and Play stays silent: Dallas
// gives id 34, and the last slot is 16.
void SoundAudio::PlayGameWonSound(TeamInfo::Teams team)
{
	Sounds sound = Sounds::None;
	switch(team)
	{
	case TeamInfo::Teams::Dallas:
		sound = Sounds::WonGameDallas;
		break;
	case TeamInfo::Teams::Philadelphia:
		sound = Sounds::WonGamePhiladelphia;
		break;
	case TeamInfo::Teams::NewEngland:
		sound = Sounds::WonGameNewEngland;
		break;
	case TeamInfo::Teams::SanFrancisco:
		sound = Sounds::WonGameSanFrancisco;
		break;
	case TeamInfo::Teams::Chicago:
		sound = Sounds::WonGameChicago;
		break;
	case TeamInfo::Teams::GreenBay:
		sound = Sounds::WonGameGreenBay;
		break;
	case TeamInfo::Teams::Pittsburgh:
		sound = Sounds::WonGamePittsburgh;
		break;
	case TeamInfo::Teams::Atlanta:
		sound = Sounds::WonGameAtlanta;
		break;
	case TeamInfo::Teams::Denver:
		sound = Sounds::WonGameDenver;
		break;
	case TeamInfo::Teams::Seattle:
		sound = Sounds::WonGameSeattle;
		break;
	case TeamInfo::Teams::FreeAgents:
	case TeamInfo::Teams::Solitaire:
		sound = Sounds::WonGameAllStars;
		break;
	case TeamInfo::Teams::None:
		return;
	}
	// The switch has no default, so a team value outside its cases leaves None here and is
	// dropped.
	if(sound != Sounds::None)
		Play(sound);
}

void SoundAudio::PlayCardDropSound()
{
	Play(Sounds::CardDrop);
}

engine::Task<> SoundAudio::PlayCrowdSound(bool cheer, float fadeTime)
{
	// The object may be destroyed while the routine sleeps, so this reference is tested after each
	// wait, before a member is touched again.
	engine::Ref<SoundAudio> self(*this);
	// A source that is already quiet goes straight to the fade. There is no time limit: effects
	// that keep following each other keep the crowd waiting.
	while(GetSource().IsPlaying())
	{
		co_await engine::Seconds(kCrowdPollSeconds);
		if(!self)
			co_return;
	}
	co_await StartRoutine(
		FadeIn(cheer ? Sounds::CrowdCheer : Sounds::CrowdBoo, fadeTime), "SoundAudio.FadeIn");
}

engine::Task<> SoundAudio::FadeIn(Sounds soundToPlay, float fadeTime)
{
	engine::AudioSource &source = GetSource();
	// Taken before the source is silenced, as it is the volume the fade climbs back to: with a
	// resting volume of 0.6 the source goes from 0 to 0.6 over fadeTime.
	float volume = TakeRestingVolume();
	source.SetVolume(0.f);
	// Started at volume zero, so the clip isn't heard at full strength before the fade begins.
	Play(soundToPlay);
	fade = engine::AudioTweens::FadeVolume(source, volume, fadeTime);
	co_await fade;
}

const engine::AudioClip *SoundAudio::GetClip(Sounds soundToPlay) const
{
	const engine::AudioClip *clip = nullptr;
	switch(soundToPlay)
	{
	case Sounds::ButtonPress:
		clip = &buttonPress;
		break;
	case Sounds::Disaster:
		clip = &disaster;
		break;
	case Sounds::Swoosh:
		clip = &swoosh;
		break;
	case Sounds::CardFlip:
		clip = &cardFlip;
		break;
	case Sounds::CardDrop:
		clip = &cardDrop;
		break;
	case Sounds::CardsShuffle:
		clip = &cardsShuffle;
		break;
	case Sounds::Whistle:
		clip = &whistle;
		break;
	case Sounds::CrowdCheer:
		clip = &crowdCheer;
		break;
	case Sounds::CrowdBoo:
		clip = &crowdBoo;
		break;
	case Sounds::Counter:
		clip = &counter;
		break;
	case Sounds::Horn:
		clip = &horn;
		break;
	case Sounds::QuickWooshIn:
		clip = &quickWooshIn;
		break;
	case Sounds::QuickWooshOut:
		clip = &quickWooshOut;
		break;
	case Sounds::Shimmer:
		clip = &shimmer;
		break;
	case Sounds::CoinFlip:
		clip = &coinFlip;
		break;
	case Sounds::Bell:
		clip = &bell;
		break;
	default:
		// None and the ids from Touchdown on have no slot.
		return nullptr;
	}
	// The pointer leads into this object's own slot, so it is valid only while the object lives
	// and is not the caller's to free.
	return clip->IsEmpty() ? nullptr : clip;
}

std::unique_ptr<engine::Component> SoundAudio::Clone() const
{
	auto copy = std::make_unique<SoundAudio>(*this);
	// The copy constructor also copied the handle of a running fade; cleared, the copy has no hold
	// on the original's tween.
	copy->fade = {};
	return copy;
}

void SoundAudio::Start()
{
	GetSource().SetVolume(ReadAndLogStoredVolume(kVolumeKey, "SoundAudio.Start()"));
}

}  // namespace gridiron
