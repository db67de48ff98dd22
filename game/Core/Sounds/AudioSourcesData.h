#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/AudioSource.h"

namespace Core::Sounds
{

// The two audio sources of the project: one for the background music, one for every sound
// effect (each played as a one-shot). They live as long as the project context, so the music
// plays on across scene switches.
class AudioSourcesData
{
public:
    engine::ui::AudioSource* AudioSourceBackgroundMusic = nullptr;
    engine::ui::AudioSource* AudioSourceSounds = nullptr;

    static void RegisterType(engine::assets::TypeRegistrar<AudioSourcesData>& type)
    {
        type.Field("AudioSourceBackgroundMusic", &AudioSourcesData::AudioSourceBackgroundMusic)
            .Field("AudioSourceSounds", &AudioSourcesData::AudioSourceSounds);
    }
};

} // namespace Core::Sounds
