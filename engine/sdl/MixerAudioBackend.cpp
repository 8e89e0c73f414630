// MixerAudioBackend.cpp
#include "engine/sdl/MixerAudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {

namespace {

// A file's reads and seeks that fail as soon as the flag is set, so that a decode being made
// when the game quits gives up at once instead of holding the quit up until the clip is whole.
struct StoppableFile {
	SDL_RWops *file;
	// Points at the flag in the shared Decoder; it is read again at each call, so a stop takes
	// effect in the middle of a clip.
	const std::atomic<bool> *stop;
};

// Zero objects read is how SDL reports an error or the end of a file, so the decoder runs out of
// data and gives up.
std::size_t ReadUnlessStopped(SDL_RWops *ops, void *buffer, std::size_t size, std::size_t count)
{
	auto *source = static_cast<StoppableFile *>(ops->hidden.unknown.data1);
	return *source->stop ? 0 : SDL_RWread(source->file, buffer, size, count);
}

// Seeks fail too once stopped: the Ogg reader, seeking back for a page that reads no longer
// bring, would look for it for ever.
Sint64 SeekIn(SDL_RWops *ops, Sint64 offset, int whence)
{
	auto *source = static_cast<StoppableFile *>(ops->hidden.unknown.data1);
	return *source->stop ? -1 : SDL_RWseek(source->file, offset, whence);
}

Sint64 SizeOf(SDL_RWops *ops)
{
	return SDL_RWsize(static_cast<StoppableFile *>(ops->hidden.unknown.data1)->file);
}

std::size_t WriteNothing(SDL_RWops *, const void *, std::size_t, std::size_t)
{
	return 0;
}

// LoadUnlessStopped() closes the real file and frees the wrapper itself, so a close from the
// loader must touch neither.
int CloseNothing(SDL_RWops *)
{
	return 0;
}

// Decodes a whole clip on the decoding thread. The caller owns the chunk; null stands for a file
// that did not open, a failed decode or a stop, and nothing is logged here.
Mix_Chunk *LoadUnlessStopped(const std::filesystem::path &path, const std::atomic<bool> &stop)
{
	SDL_RWops *file = SDL_RWFromFile(path.c_str(), "rb");
	if(!file)
		return nullptr;
	// The wrapper points at this local, which is enough because the loader reads the file to its
	// end before returning.
	StoppableFile source{file, &stop};
	SDL_RWops *ops = SDL_AllocRW();
	Mix_Chunk *chunk = nullptr;
	if(ops)
	{
		ops->size = SizeOf;
		ops->seek = SeekIn;
		ops->read = ReadUnlessStopped;
		ops->write = WriteNothing;
		ops->close = CloseNothing;
		ops->type = SDL_RWOPS_UNKNOWN;
		ops->hidden.unknown.data1 = &source;
		// The 0 leaves ops for this function to free.
		chunk = Mix_LoadWAV_RW(ops, 0);
		SDL_FreeRW(ops);
	}
	SDL_RWclose(file);
	// A stop during the last reads can look like an early end of the file and still yield a chunk,
	// which would hold only part of the clip.
	if(chunk && stop)
	{
		Mix_FreeChunk(chunk);
		return nullptr;
	}
	return chunk;
}

}  // namespace

MixerAudioBackend::OpenResult MixerAudioBackend::Open(const std::filesystem::path &contentRoot)
{
	OpenResult result;
	result.backend = Unopened(contentRoot);
	result.error = result.backend->OpenDevice();
	if(!result.error.empty())
		result.backend.reset();
	return result;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Unopened(const std::filesystem::path &contentRoot)
{
	return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(contentRoot / AudioClip::kFolder));
}

MixerAudioBackend::MixerAudioBackend(std::filesystem::path soundFolder)
	: soundFolder(std::move(soundFolder))
{}

std::string MixerAudioBackend::OpenDevice()
{
	if(device != Device::Unopened)
		return deviceError;
	// Stays Missing unless all of the opening succeeds, so a failed opening is not tried again.
	device = Device::Missing;
	if(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
		deviceError = std::string("MixerAudioBackend.Open() - cannot start SDL audio: ") + SDL_GetError();
	else
	{
		// Ogg support is optional: WAV needs no decoder library.
		Mix_Init(MIX_INIT_OGG);
		if(Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
		{
			deviceError =
				std::string("MixerAudioBackend.Open() - cannot open the audio device: ") + Mix_GetError();
			// Undoes the steps that had succeeded, since the destructor does nothing without an
			// open device.
			Mix_Quit();
			SDL_QuitSubSystem(SDL_INIT_AUDIO);
		}
	}
	if(!deviceError.empty())
	{
		Log::Write(deviceError);
		pending.clear();
		return deviceError;
	}
	device = Device::Open;
	int channels = 0;
	Uint16 format = 0;
	// The device may run at another rate or format than asked, and clip lengths are worked out
	// from the real one. 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so at 44100 Hz a chunk of
	// 176400 bytes lasts one second.
	Mix_QuerySpec(&frequency, &format, &channels);
	frequency = std::max(frequency, 1);
	bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
	// Sized by what the mixer granted, so that an index here is a mixer channel number.
	channelVoices.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
	return deviceError;
}

MixerAudioBackend::~MixerAudioBackend()
{
	// Threads and chunks come into being only with an open device, so there is nothing else to
	// release.
	if(device != Device::Open)
		return;
	if(decoding)
	{
		// The thread is told to stop and joined before the last collection; chunks it had
		// delivered then sit in clips and are freed with the rest.
		decoder->stop = true;
		SDL_WaitThread(decoding, nullptr);
		decoding = nullptr;
		CollectDecoded();
	}
	// No channel may still be playing a chunk when it is freed.
	Mix_HaltChannel(-1);
	for(auto &entry : clips)
		Mix_FreeChunk(entry.second.chunk);
	Mix_CloseAudio();
	Mix_Quit();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> MixerAudioBackend::Load(const std::string &clip)
{
	// A length cannot be given without the device's format, so this may block on opening the
	// device and then on decoding the clip.
	OpenDevice();
	if(const Clip *found = Find(clip))
		return found->seconds;
	return std::nullopt;
}

AudioBackend::VoiceId MixerAudioBackend::Play(const std::string &clip, float volume, bool loop)
{
	if(device == Device::Missing)
		return kNoVoice;
	const bool unopened = device == Device::Unopened;
	// A clip waits only while the device is unopened or the thread is at work, and only if it is
	// neither decoded nor known to fail. Before the opening, CollectDecoded() is not called; after
	// it, the call may bring in this very clip, which then plays at once below.
	if((unopened || CollectDecoded()) && !clips.count(clip) && !clip.empty() && !failed.count(clip))
	{
		std::error_code error;
		if(std::filesystem::is_regular_file(soundFolder / clip, error))
		{
			if(decoder)
			{
				const std::lock_guard<std::mutex> lock(decoder->mutex);
				decoder->wanted.push_back(clip);
			}
			// The number is handed out now and StartPending() starts the sound under it, so the
			// caller can stop the voice or change its volume meanwhile.
			const VoiceId voice = nextVoice++;
			pending.emplace(voice, PendingVoice{clip, volume, loop});
			return voice;
		}
		if(unopened)
		{
			// The reason a decoder would give once the device is open.
			failed.insert(clip);
			Log::Write(
				"MixerAudioBackend.Load() - cannot load " + (soundFolder / clip).string() + ": no such file");
			return kNoVoice;
		}
	}
	// Reached with a clip that is ready, or one the thread will not bring: Find() then decodes it
	// on the spot or logs why it cannot.
	const Clip *found = Find(clip);
	if(!found)
		return kNoVoice;
	return StartVoice(nextVoice++, clip, *found, volume, loop);
}

void MixerAudioBackend::StartPending()
{
	if(device != Device::Open)
		return;
	// Asked before looking at clips: once this is false, all that the thread decoded has been
	// taken over, so a clip still absent will not come from it.
	const bool working = CollectDecoded();
	for(auto it = pending.begin(); it != pending.end();)
	{
		auto found = clips.find(it->second.clip);
		if(found == clips.end() && working)
		{
			++it;
			continue;
		}
		// A clip the thread could not decode gets its own try, which reports it.
		if(const Clip *clip = found != clips.end() ? &found->second : Find(it->second.clip))
			StartVoice(it->first, it->second.clip, *clip, it->second.volume, it->second.loop);
		// The voice leaves the waiting list whether it started or not; if it did not, IsPlaying()
		// turns false.
		it = pending.erase(it);
	}
}

AudioBackend::VoiceId MixerAudioBackend::StartVoice(
	VoiceId voice, const std::string &clip, const Clip &found, float volume, bool loop)
{
	int channel = FreeChannel();
	if(channel < 0)
	{
		Log::Write("MixerAudioBackend.Play() - no free channel for " + clip);
		return kNoVoice;
	}
	// The volume is set first so that the clip never starts louder than asked.
	Mix_Volume(channel, MixerVolume(volume));
	if(Mix_PlayChannel(channel, found.chunk, loop ? -1 : 0) < 0)
	{
		Log::Write("MixerAudioBackend.Play() - cannot play " + clip + ": " + Mix_GetError());
		return kNoVoice;
	}
	// The channel's last voice has ended. Without dropping its entry, stopping that old voice
	// would halt the new one.
	VoiceId previous = channelVoices[static_cast<std::size_t>(channel)];
	if(previous != kNoVoice)
		voiceChannels.erase(previous);
	channelVoices[static_cast<std::size_t>(channel)] = voice;
	voiceChannels[voice] = channel;
	return voice;
}

void MixerAudioBackend::Stop(VoiceId voice)
{
	// A voice still waiting has no channel yet; forgetting it is enough to keep it from starting.
	if(pending.erase(voice))
		return;
	int channel = ChannelOf(voice);
	if(channel >= 0)
		Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume)
{
	if(auto waiting = pending.find(voice); waiting != pending.end())
	{
		waiting->second.volume = volume;
		return;
	}
	int channel = ChannelOf(voice);
	if(channel >= 0 && Mix_Playing(channel))
		Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const
{
	if(pending.count(voice))
		return true;
	int channel = ChannelOf(voice);
	return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::StartDecoding()
{
	// The handle stays set after the thread has ended, until the destructor joins it, so the
	// folder is decoded once.
	if(decoding || device != Device::Open)
		return;
	decoder = std::make_shared<Decoder>();
	// The clips of voices that waited for the device come first.
	for(const auto &entry : pending)
		decoder->wanted.push_back(entry.second.clip);
	// The thread only reads files and makes chunks; the clips are taken over on this one.
	auto work = std::make_unique<std::function<void()>>([folder = soundFolder, shared = decoder] {
		std::vector<std::string> remaining;
		std::error_code error;
		for(const std::filesystem::directory_entry &entry :
			std::filesystem::recursive_directory_iterator(folder, error))
		{
			const std::string extension = entry.path().extension().string();
			// Names are kept relative to the folder with forward slashes, because they must equal
			// the names given to Play() exactly to be found in wanted and clips.
			if(entry.is_regular_file(error) && (extension == ".ogg" || extension == ".wav"))
				remaining.push_back(std::filesystem::relative(entry.path(), folder, error).generic_string());
		}
		while(!remaining.empty() && !shared->stop)
		{
			// A clip a voice waits for first, else the next in the folder's order.
			auto next = remaining.begin();
			{
				// The lock covers only the choice; decoding happens outside it, so that Play() and
				// CollectDecoded() do not wait for a whole clip.
				const std::lock_guard<std::mutex> lock(shared->mutex);
				// Names already dealt with are no longer in remaining and are passed over, so
				// wanted need not be pruned.
				for(const std::string &clip : shared->wanted)
					if(auto wanted = std::find(remaining.begin(), remaining.end(), clip);
						wanted != remaining.end())
					{
						next = wanted;
						break;
					}
			}
			// Copied first, as erasing ends the life of the string next points to.
			const std::string clip = *next;
			remaining.erase(next);
			Mix_Chunk *chunk = LoadUnlessStopped(folder / clip, shared->stop);
			const std::lock_guard<std::mutex> lock(shared->mutex);
			// A failed clip is simply not delivered; Find() tries it again when it is wanted and
			// logs the reason.
			if(chunk)
				shared->decoded.emplace_back(clip, chunk);
		}
		const std::lock_guard<std::mutex> lock(shared->mutex);
		shared->finished = true;
	});
	// One of SDL's own threads: a decode stopped on quitting sets SDL's error text, which SDL
	// keeps per thread and frees only when a thread it started ends.
	const auto run = [](void *data) {
		const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()> *>(data));
		(*owned)();
		return 0;
	};
	// The thread may run and free the function before this call returns, so work is not used
	// afterwards except to give up ownership. If no thread starts, work still owns it and frees
	// it.
	decoding = SDL_CreateThread(run, "gridiron-decode", work.get());
	if(decoding)
		static_cast<void>(work.release());  // the thread owns it now
	else
	{
		Log::Write(std::string("MixerAudioBackend.StartDecoding() - cannot start the decoding thread: ")
				   + SDL_GetError());
		// With no thread to deliver, CollectDecoded() answers false and waiting voices have their
		// clips decoded by Find().
		decoder->finished = true;
	}
}

bool MixerAudioBackend::CollectDecoded()
{
	if(!decoder)
		return false;
	std::vector<std::pair<std::string, Mix_Chunk *>> decoded;
	bool working = false;
	{
		const std::lock_guard<std::mutex> lock(decoder->mutex);
		// Taking the list and reading finished under one lock means that a false answer leaves no
		// chunk behind.
		decoded.swap(decoder->decoded);
		working = !decoder->finished;
	}
	for(auto &[clip, chunk] : decoded)
	{
		// Find() may have decoded the same clip meanwhile. The chunk already in clips stays, since
		// a channel may be playing it.
		if(clips.count(clip))
		{
			Mix_FreeChunk(chunk);
			continue;
		}
		const double seconds = static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
		clips.emplace(clip, Clip{chunk, seconds});
	}
	return working;
}

// Returns a clip ready to play, decoding it on the calling thread if need be. The pointer stays
// good while the backend lives: map entries do not move and none is erased.
const MixerAudioBackend::Clip *MixerAudioBackend::Find(const std::string &clip)
{
	CollectDecoded();
	auto found = clips.find(clip);
	if(found != clips.end())
		return &found->second;
	if(clip.empty() || failed.count(clip) || device != Device::Open)
		return nullptr;
	std::filesystem::path file = soundFolder / clip;
	Mix_Chunk *chunk = Mix_LoadWAV(file.c_str());
	if(!chunk)
	{
		// Remembered so that a bad clip is tried and logged here once, not at each play.
		failed.insert(clip);
		Log::Write("MixerAudioBackend.Load() - cannot load " + file.string() + ": " + Mix_GetError());
		return nullptr;
	}
	// Chunks hold samples in the device's format.
	double seconds = static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
	return &clips.emplace(clip, Clip{chunk, seconds}).first->second;
}

// A voice that has ended keeps its channel until another voice takes it, so callers ask the mixer
// whether the channel is playing.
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
	// Doubles from 16 up to 256. The first new channel has the old count as its number: growing
	// from 16 to 32 returns 16.
	int grown = Mix_AllocateChannels(std::min(std::max(count, 1) * 2, kMaxChannels));
	channelVoices.resize(static_cast<std::size_t>(grown), kNoVoice);
	return grown > count ? count : -1;
}

int MixerAudioBackend::MixerVolume(float volume)
{
	// NaN fails both comparisons and ends up silent.
	float clamped = volume >= 0.f ? std::min(volume, 1.f) : 0.f;
	// Full volume is MIX_MAX_VOLUME, 128, so 0.5 gives 64.
	return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace engine
