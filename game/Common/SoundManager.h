#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IInitializable.h"
#include "engine/ui/Forward.h"
#include "game/Core/Profile/Forward.h"
#include "game/Core/Sounds/Forward.h"

namespace Common
{

// The project-wide sound service: starts the looping background music at the profile's music
// volume and plays the four effects at the profile's sounds volume, read at each call.
class SoundManager final : public engine::di::IInitializable
{
public:
    using Dependencies = engine::di::Deps<const Core::Sounds::SoundsConfig&, Core::Sounds::AudioSourcesData&,
                                          Core::Profile::ProfileManager&>;

    SoundManager(const Core::Sounds::SoundsConfig& soundsConfig,
                 Core::Sounds::AudioSourcesData& audioSourcesData,
                 Core::Profile::ProfileManager& profileManager);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void Initialize() override;

    // Only the music source changes; the profile keeps what the settings screen stores.
    void SetBackgroundMusicVolume(float volume);
    void PlayButtonPressSound();
    void PlayOrderCompletedSound();
    void PlayLevelWinSound();
    void PlayLevelLoseSound();

    // The three game-event effects play half again as loud as a button press.
    static constexpr float EVENT_SOUND_SCALE = 1.5f;

private:
    void PlayBackgroundMusic();
    void PlayOneShot(const engine::ui::AudioClip& clip, float scale);

    const Core::Sounds::SoundsConfig& _soundsConfig;
    Core::Sounds::AudioSourcesData& _audioSourcesData;
    Core::Profile::ProfileManager& _profileManager;
};

} // namespace Common
