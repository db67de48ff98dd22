#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl
{

// The audio device of the window backend, mixing real sound through SDL2_mixer.
//
// Supports: any number of voices at once (looping music, effects started with Play, one-shots
// that overlap each other and every voice; the mixer grows its channel count when all are
// busy), WAV and OGG clips decoded fully into memory when first played and kept for the
// device's life, volumes from 0 to 1 on the channel, and volumes above 1 (up to
// VolumeBoost::MAX_GAIN) by playing a pre-amplified copy of the clip at full channel volume (see
// VolumeBoost). A clip that cannot be loaded logs one warning naming the file and stays silent.
//
// Does not support: streaming a clip from disk (the game's music loop is short), panning,
// fades, or raising a voice already playing above 1 with SetVolume (the channel stops at full
// volume; only the volume a voice or one-shot starts with can boost).
class MixerAudioDevice final : public AudioDevice
{
public:
    // Opens the system's default audio output; answers nullptr with the reason in error when
    // there is none (no sound card, no sound server).
    [[nodiscard]] static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    VoiceId Play(const std::string& clipPath, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void PlayOneShot(const std::string& clipPath, float volume) override;

    // How many mixer channels are sounding now (tests read it).
    [[nodiscard]] int PlayingChannels() const;

private:
    MixerAudioDevice() = default;

    // The clip at path amplified by gain (1 = as loaded); nullptr when it cannot be loaded.
    Mix_Chunk* Chunk(const std::string& path, float gain);
    // Starts chunk on a free channel; answers the channel, or -1 on failure.
    int Start(Mix_Chunk* chunk, int channelVolume, bool loop, const std::string& path);
    // The channel a voice plays on while it still owns it, else -1.
    [[nodiscard]] int ChannelOf(VoiceId voice) const;

    struct ChunkDeleter
    {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    // Boosted copies own their sample buffers separately from the mixer's chunk record.
    struct LoadedChunk
    {
        ChunkPtr Chunk;
        std::vector<std::uint8_t> Samples;
    };

    std::map<std::pair<std::string, int>, LoadedChunk> _chunks; // (path, gain in hundredths)
    std::vector<std::string> _failedClips;
    std::map<VoiceId, int> _voiceChannels;
    std::vector<VoiceId> _channelOwners; // the voice last started on each channel (0: none)
    VoiceId _nextVoice = 0;
};

} // namespace engine::sdl
