#include "engine/audio/AudioDevice.h"

namespace engine
{

namespace
{
std::unique_ptr<AudioDevice>& Installed()
{
    static std::unique_ptr<AudioDevice> device = std::make_unique<HeadlessAudioDevice>();
    return device;
}
} // namespace

AudioDevice& AudioDevice::Current() { return *Installed(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device)
{
    Installed() = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
}

AudioDevice::VoiceId HeadlessAudioDevice::Play(const std::string& clipPath, float volume, bool loop)
{
    const VoiceId voice = ++_nextVoice;
    _records.push_back({AudioRecord::Kind::Play, clipPath, volume, loop, voice});
    return voice;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume)
{
    _records.push_back({AudioRecord::Kind::SetVolume, {}, volume, false, voice});
}

void HeadlessAudioDevice::Stop(VoiceId voice)
{
    _records.push_back({AudioRecord::Kind::Stop, {}, 0.0f, false, voice});
}

void HeadlessAudioDevice::PlayOneShot(const std::string& clipPath, float volume)
{
    _records.push_back({AudioRecord::Kind::OneShot, clipPath, volume, false, 0});
}

} // namespace engine
