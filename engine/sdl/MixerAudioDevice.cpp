#include "engine/sdl/MixerAudioDevice.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/sdl/VolumeBoost.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl
{

namespace
{
constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int FIRST_CHANNEL_COUNT = 16;
constexpr int MAX_CHANNEL_COUNT = 256;

// How long closing the output may hold up the close of the device (and so the program's end).
constexpr std::chrono::milliseconds CLOSE_WAIT{60};

int GainKey(float gain) { return static_cast<int>(std::lround(gain * 100.0f)); }

// The close of the output still under way on its own thread, if any. SDL's audio output is one
// per process, so this record of it is too.
std::shared_future<void>& PendingClose()
{
    static std::shared_future<void> pending;
    return pending;
}

// False only where there is plainly nothing to play sound on: no sound card and no sound
// server to talk to. Probing the audio libraries there fails anyway, after up to a tenth of a
// second of trying one driver after another, which the start should not wait for.
bool MayHaveSoundOutput()
{
#if defined(__linux__)
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error) || SDL_getenv("PULSE_SERVER") != nullptr)
    {
        return true;
    }
    std::vector<std::string> sockets{"/run/pulse/native", "/var/run/pulse/native"};
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
    {
        for (const char* name : {"/pulse/native", "/pipewire-0"})
        {
            sockets.push_back(std::string(runtime) + name);
        }
    }
    for (const std::string& socket : sockets)
    {
        if (std::filesystem::exists(socket, error))
        {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}
} // namespace

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error)
{
    // A device opened again in the same process waits until the last one's output has closed.
    if (PendingClose().valid())
    {
        PendingClose().wait();
        PendingClose() = {};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A driver asked for by name (SDL_AUDIODRIVER) is always tried.
    if (SDL_getenv("SDL_AUDIODRIVER") == nullptr && !MayHaveSoundOutput())
    {
        error = "no audio output: no sound device (/dev/snd) and no sound server";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = fmt::format("no audio output: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The sample format is fixed (no format change allowed), so every loaded clip is signed
    // 16-bit and VolumeBoost can amplify it.
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0)
    {
        error = fmt::format("no audio output: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->_channelOwners.assign(static_cast<std::size_t>(Mix_AllocateChannels(FIRST_CHANNEL_COUNT)), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice()
{
    Mix_HaltChannel(-1);
    _chunks.clear();
    // Closing the output joins SDL's audio thread, which sleeps until the sound server asks for
    // more samples; early in a stream a server holds a second or more of them, and a close then
    // waited that long. The output closes on a thread of its own and the device waits for it
    // only CLOSE_WAIT: nothing is lost when the process ends first (the channels are silent, and
    // the server drops the stream of a process that has gone).
    auto closing = std::make_shared<std::promise<void>>();
    PendingClose() = closing->get_future().share();
    std::thread closer([closing] {
        Mix_CloseAudio();
        Mix_Quit();
        closing->set_value();
    });
    if (PendingClose().wait_for(CLOSE_WAIT) == std::future_status::ready)
    {
        closer.join();
        PendingClose() = {};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    else
    {
        closer.detach();
        Log::Info("audio: the sound server keeps the output open; the game goes on without waiting for it");
    }
}

Mix_Chunk* MixerAudioDevice::Chunk(const std::string& path, float gain)
{
    const auto key = std::make_pair(path, GainKey(gain));
    if (const auto found = _chunks.find(key); found != _chunks.end())
    {
        return found->second.Chunk.get();
    }
    if (std::find(_failedClips.begin(), _failedClips.end(), path) != _failedClips.end())
    {
        return nullptr;
    }
    if (key.second == GainKey(1.0f))
    {
        // Read through the file layer: a FIFO or a device in the clip's place is refused instead
        // of blocking the frame or filling the memory. The mixer decodes a copy of the bytes.
        std::string error;
        const std::optional<std::string> bytes = RegularFile::Read(path, error);
        Mix_Chunk* loaded =
            bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)
                  : nullptr;
        if (loaded == nullptr)
        {
            const std::string reason = bytes ? std::string(Mix_GetError()) : error;
            Log::Warning(fmt::format("audio: cannot load clip '{}': {}", path, reason));
            _failedClips.push_back(path);
            return nullptr;
        }
        return _chunks.emplace(key, LoadedChunk{ChunkPtr(loaded), {}}).first->second.Chunk.get();
    }
    Mix_Chunk* original = Chunk(path, 1.0f);
    if (original == nullptr)
    {
        return nullptr;
    }
    LoadedChunk boosted;
    boosted.Samples.assign(original->abuf, original->abuf + original->alen);
    VolumeBoost::Amplify(reinterpret_cast<std::int16_t*>(boosted.Samples.data()),
                         boosted.Samples.size() / sizeof(std::int16_t), gain);
    // The mixer's record points into Samples, which the map entry keeps alive and never resizes.
    boosted.Chunk.reset(
        Mix_QuickLoad_RAW(boosted.Samples.data(), static_cast<Uint32>(boosted.Samples.size())));
    if (!boosted.Chunk)
    {
        Log::Warning(fmt::format("audio: cannot amplify clip '{}': {}", path, Mix_GetError()));
        return original;
    }
    return _chunks.emplace(key, std::move(boosted)).first->second.Chunk.get();
}

int MixerAudioDevice::Start(Mix_Chunk* chunk, int channelVolume, bool loop, const std::string& path)
{
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    while (channel < 0 && static_cast<int>(_channelOwners.size()) < MAX_CHANNEL_COUNT)
    {
        // Every channel is busy: grow, so that a new sound never cuts one already playing.
        const int count = Mix_AllocateChannels(static_cast<int>(_channelOwners.size()) * 2);
        _channelOwners.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0)
    {
        Log::Warning(fmt::format("audio: cannot play '{}': {}", path, Mix_GetError()));
        return -1;
    }
    Mix_Volume(channel, channelVolume);
    const VoiceId previous = std::exchange(_channelOwners[static_cast<std::size_t>(channel)], 0);
    _voiceChannels.erase(previous);
    return channel;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const
{
    const auto found = _voiceChannels.find(voice);
    if (found == _voiceChannels.end() || _channelOwners[static_cast<std::size_t>(found->second)] != voice)
    {
        return -1;
    }
    return found->second;
}

AudioDevice::VoiceId MixerAudioDevice::Play(const std::string& clipPath, float volume, bool loop)
{
    const VoiceId voice = ++_nextVoice;
    const auto split = VolumeBoost::ForVolume(volume);
    Mix_Chunk* chunk = Chunk(clipPath, split.SampleGain);
    if (chunk == nullptr)
    {
        return voice;
    }
    const int channel = Start(chunk, split.ChannelVolume, loop, clipPath);
    if (channel >= 0)
    {
        _channelOwners[static_cast<std::size_t>(channel)] = voice;
        _voiceChannels[voice] = channel;
    }
    return voice;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0)
    {
        Mix_Volume(channel, VolumeBoost::ForVolume(std::min(volume, 1.0f)).ChannelVolume);
    }
}

void MixerAudioDevice::Stop(VoiceId voice)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0)
    {
        Mix_HaltChannel(channel);
        _channelOwners[static_cast<std::size_t>(channel)] = 0;
    }
    _voiceChannels.erase(voice);
}

void MixerAudioDevice::PlayOneShot(const std::string& clipPath, float volume)
{
    const auto split = VolumeBoost::ForVolume(volume);
    if (split.ChannelVolume == 0)
    {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(clipPath, split.SampleGain))
    {
        Start(chunk, split.ChannelVolume, false, clipPath);
    }
}

int MixerAudioDevice::PlayingChannels() const { return Mix_Playing(-1); }

} // namespace engine::sdl
