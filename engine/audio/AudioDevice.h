#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{

// Where sound goes. Audio source components talk to the current device; the headless device
// plays nothing and records what it was asked to play (tests read the record), the window
// backend installs a device that mixes real sound.
class AudioDevice
{
public:
    using VoiceId = unsigned long;

    virtual ~AudioDevice() = default;

    // Starts a clip (a file path) on a voice of its own; a looping voice plays until stopped.
    virtual VoiceId Play(const std::string& clipPath, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Plays a clip once over whatever else is playing. The volume may exceed 1 (a boost).
    virtual void PlayOneShot(const std::string& clipPath, float volume) = 0;

    [[nodiscard]] static AudioDevice& Current();
    // Replaces the current device (nullptr puts the headless one back).
    static void Install(std::unique_ptr<AudioDevice> device);
};

// What the headless device was asked to do, in order.
struct AudioRecord
{
    enum class Kind
    {
        Play,
        SetVolume,
        Stop,
        OneShot,
    };
    Kind What;
    std::string Clip;
    float Volume = 0.0f;
    bool Loop = false;
    AudioDevice::VoiceId Voice = 0;
};

class HeadlessAudioDevice final : public AudioDevice
{
public:
    VoiceId Play(const std::string& clipPath, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void PlayOneShot(const std::string& clipPath, float volume) override;

    [[nodiscard]] const std::vector<AudioRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

private:
    std::vector<AudioRecord> _records;
    VoiceId _nextVoice = 0;
};

} // namespace engine
