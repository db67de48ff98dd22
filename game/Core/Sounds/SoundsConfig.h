#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/AudioClip.h"

namespace Core::Sounds
{

// The authored clips of the game: the looping background music and the four short effects.
class SoundsConfig
{
public:
    engine::ui::AudioClip BackgroundMusic;
    engine::ui::AudioClip ButtonClickSound;
    engine::ui::AudioClip OrderCompletedSound;
    engine::ui::AudioClip LevelWinSound;
    engine::ui::AudioClip LevelLoseSound;

    static void RegisterType(engine::assets::TypeRegistrar<SoundsConfig>& type)
    {
        type.Field("BackgroundMusic", &SoundsConfig::BackgroundMusic)
            .Field("ButtonClickSound", &SoundsConfig::ButtonClickSound)
            .Field("OrderCompletedSound", &SoundsConfig::OrderCompletedSound)
            .Field("LevelWinSound", &SoundsConfig::LevelWinSound)
            .Field("LevelLoseSound", &SoundsConfig::LevelLoseSound);
    }
};

} // namespace Core::Sounds
