#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/ui/AudioClip.h"

namespace engine::ui
{

// Plays audio clips on the current AudioDevice: one clip of its own (Play, Stop, looping,
// volume that can change while it plays) and any number of overlapping one-shots at its
// volume times a scale (which may exceed 1).
class AudioSource final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<AudioSource>& type);

    [[nodiscard]] const AudioClip& Clip() const { return _clip; }
    void SetClip(AudioClip clip);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _voice != 0; }
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    void Describe(nlohmann::ordered_json& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnAwake = false;
    AudioDevice::VoiceId _voice = 0;
};

} // namespace engine::ui
