// MixerAudioBackend.cpp
#include "engine/sdl/MixerAudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

MixerAudioBackend::OpenResult MixerAudioBackend::Open(const std::filesystem::path &contentRoot)
{
	OpenResult result;
	if(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
	{
		result.error = std::string("MixerAudioBackend.Open() - cannot start SDL audio: ") + SDL_GetError();
		Log::Write(result.error);
		return result;
	}
	// Ogg support is optional: WAV needs no decoder library.
	Mix_Init(MIX_INIT_OGG);
	if(Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
	{
		result.error =
			std::string("MixerAudioBackend.Open() - cannot open the audio device: ") + Mix_GetError();
		Log::Write(result.error);
		Mix_Quit();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return result;
	}
	int frequency = 0;
	Uint16 format = 0;
	int channels = 0;
	Mix_QuerySpec(&frequency, &format, &channels);
	int bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
	result.backend.reset(
		new MixerAudioBackend(contentRoot / AudioClip::kFolder, std::max(frequency, 1), bytesPerFrame));
	return result;
}

MixerAudioBackend::MixerAudioBackend(std::filesystem::path soundFolder, int frequency, int bytesPerFrame)
	: soundFolder(std::move(soundFolder))
	, frequency(frequency)
	, bytesPerFrame(bytesPerFrame)
	, channelVoices(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice)
{}

MixerAudioBackend::~MixerAudioBackend()
{
	*stopDecoding = true;
	CollectDecoded(true);
	Mix_HaltChannel(-1);
	for(auto &entry : clips)
		Mix_FreeChunk(entry.second.chunk);
	Mix_CloseAudio();
	Mix_Quit();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> MixerAudioBackend::Load(const std::string &clip)
{
	if(const Clip *found = Find(clip))
		return found->seconds;
	return std::nullopt;
}

AudioBackend::VoiceId MixerAudioBackend::Play(const std::string &clip, float volume, bool loop)
{
	const Clip *found = Find(clip);
	if(!found)
		return kNoVoice;
	int channel = FreeChannel();
	if(channel < 0)
	{
		Log::Write("MixerAudioBackend.Play() - no free channel for " + clip);
		return kNoVoice;
	}
	// The volume is set first so that the clip never starts louder than asked.
	Mix_Volume(channel, MixerVolume(volume));
	if(Mix_PlayChannel(channel, found->chunk, loop ? -1 : 0) < 0)
	{
		Log::Write("MixerAudioBackend.Play() - cannot play " + clip + ": " + Mix_GetError());
		return kNoVoice;
	}
	VoiceId voice = nextVoice++;
	VoiceId previous = channelVoices[static_cast<std::size_t>(channel)];
	if(previous != kNoVoice)
		voiceChannels.erase(previous);
	channelVoices[static_cast<std::size_t>(channel)] = voice;
	voiceChannels[voice] = channel;
	return voice;
}

void MixerAudioBackend::Stop(VoiceId voice)
{
	int channel = ChannelOf(voice);
	if(channel >= 0)
		Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume)
{
	int channel = ChannelOf(voice);
	if(channel >= 0 && Mix_Playing(channel))
		Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const
{
	int channel = ChannelOf(voice);
	return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::StartDecoding()
{
	if(decoding.valid())
		return;
	// The thread only reads files and makes chunks; the clips are taken over on this one.
	decoding = std::async(std::launch::async, [folder = soundFolder, stop = stopDecoding] {
		std::vector<std::pair<std::string, Mix_Chunk *>> decoded;
		std::error_code error;
		for(const std::filesystem::directory_entry &entry :
			std::filesystem::recursive_directory_iterator(folder, error))
		{
			const std::string extension = entry.path().extension().string();
			if(*stop)
				break;
			if(!entry.is_regular_file(error) || (extension != ".ogg" && extension != ".wav"))
				continue;
			if(Mix_Chunk *chunk = Mix_LoadWAV(entry.path().c_str()))
				decoded.emplace_back(
					std::filesystem::relative(entry.path(), folder, error).generic_string(), chunk);
		}
		return decoded;
	});
}

void MixerAudioBackend::CollectDecoded(bool wait)
{
	if(!decoding.valid()
		|| (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
		return;
	for(auto &[clip, chunk] : decoding.get())
	{
		if(clips.count(clip))
		{
			Mix_FreeChunk(chunk);
			continue;
		}
		const double seconds = static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
		clips.emplace(clip, Clip{chunk, seconds});
	}
}

const MixerAudioBackend::Clip *MixerAudioBackend::Find(const std::string &clip)
{
	CollectDecoded(false);
	auto found = clips.find(clip);
	if(found != clips.end())
		return &found->second;
	if(clip.empty() || failed.count(clip))
		return nullptr;
	std::filesystem::path file = soundFolder / clip;
	Mix_Chunk *chunk = Mix_LoadWAV(file.c_str());
	if(!chunk)
	{
		failed.insert(clip);
		Log::Write("MixerAudioBackend.Load() - cannot load " + file.string() + ": " + Mix_GetError());
		return nullptr;
	}
	// Chunks hold samples in the device's format.
	double seconds = static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
	return &clips.emplace(clip, Clip{chunk, seconds}).first->second;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const
{
	auto found = voiceChannels.find(voice);
	return found == voiceChannels.end() ? -1 : found->second;
}

int MixerAudioBackend::FreeChannel()
{
	for(std::size_t channel = 0; channel < channelVoices.size(); ++channel)
		if(!Mix_Playing(static_cast<int>(channel)))
			return static_cast<int>(channel);
	int count = static_cast<int>(channelVoices.size());
	if(count >= kMaxChannels)
		return -1;
	int grown = Mix_AllocateChannels(std::min(std::max(count, 1) * 2, kMaxChannels));
	channelVoices.resize(static_cast<std::size_t>(grown), kNoVoice);
	return grown > count ? count : -1;
}

int MixerAudioBackend::MixerVolume(float volume)
{
	// NaN fails both comparisons and ends up silent.
	float clamped = volume >= 0.f ? std::min(volume, 1.f) : 0.f;
	return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace engine
