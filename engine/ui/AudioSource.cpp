/*
 * Plays a source's own clip through one device voice and sends one-shots straight to the device.
 * _voice links the methods: Play stores the id, SetVolume and Stop act on it, and 0 means there is
 * none.
 */
#include "engine/ui/AudioSource.h"

#include "engine/core/Log.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::ui
{

void AudioSource::RegisterType(assets::TypeRegistrar<AudioSource>& type)
{
    // Volume goes through its setter so that an authored value is clamped as well.
    type.Field("Clip", &AudioSource::_clip)
        .Field("Loop", &AudioSource::_loop)
        .Property("Volume", &AudioSource::SetVolume)
        .Field("PlayOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip clip)
{
    // Setting the same clip again does not interrupt it; a different one stops the voice and waits
    // for Play.
    if (clip == _clip)
    {
        return;
    }
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0)
    {
        AudioDevice::Current().SetVolume(_voice, _volume);
    }
}

void AudioSource::Play()
{
    if (_clip.Empty())
    {
        Log::Warning("the audio source on '" + GameObject().Path() + "' has no clip to play");
        return;
    }
    // Ends the previous voice first, since overwriting its id would leave it out of Stop's reach.
    Stop();
    _voice = AudioDevice::Current().Play(_clip.Path, _volume, _loop);
}

void AudioSource::Stop()
{
    if (_voice != 0)
    {
        AudioDevice::Current().Stop(_voice);
        _voice = 0;
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (clip.Empty())
    {
        Log::Warning("the audio source on '" + GameObject().Path() + "' was given no clip for a one-shot");
        return;
    }
    // No id is kept, so neither Stop nor a later SetVolume reaches this sound. Volume 0.5 with
    // scale 1.5 plays at 0.75.
    AudioDevice::Current().PlayOneShot(clip.Path, _volume * volumeScale);
}

void AudioSource::OnEnable()
{
    if (_playOnAwake && _voice == 0 && !_clip.Empty())
    {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(nlohmann::ordered_json& state) const
{
    state["clip"] = _clip.Address;
    state["volume"] = DumpNumber(_volume);
    state["loop"] = _loop;
    state["playing"] = IsPlaying();
}

} // namespace engine::ui
