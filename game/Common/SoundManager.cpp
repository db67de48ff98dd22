/*
 * Plays music and effects through two audio sources held by AudioSourcesData, taking clips from
 * the sounds config and volumes from the profile. Initialize starts the music, and the public
 * effect methods all go through PlayOneShot with their own clip and scale. Both sources are looked
 * up at each use, so a missing one throws when it is first needed and not at construction.
 */
#include "game/Common/SoundManager.h"

#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Sounds/AudioSourcesData.h"
#include "game/Core/Sounds/SoundsConfig.h"

#include <stdexcept>

namespace Common
{

namespace
{
// Turns a source pointer that may be null into a reference; the name serves only the error
// message.
engine::ui::AudioSource& Source(engine::ui::AudioSource* source, const char* name)
{
    if (source == nullptr)
    {
        throw std::logic_error(std::string("AudioSourcesData has no ") + name +
                               "; is it authored on the GameInstaller?");
    }
    return *source;
}
} // namespace

SoundManager::SoundManager(const Core::Sounds::SoundsConfig& soundsConfig,
                           Core::Sounds::AudioSourcesData& audioSourcesData,
                           Core::Profile::ProfileManager& profileManager)
    : _soundsConfig(soundsConfig), _audioSourcesData(audioSourcesData), _profileManager(profileManager)
{
}

void SoundManager::Initialize() { PlayBackgroundMusic(); }

void SoundManager::PlayBackgroundMusic()
{
    auto& music = Source(_audioSourcesData.AudioSourceBackgroundMusic, "AudioSourceBackgroundMusic");
    music.SetClip(_soundsConfig.BackgroundMusic);
    music.SetLoop(true);
    // The profile's volume is read once here, so a later change reaches the playing music only
    // through SetBackgroundMusicVolume.
    music.SetVolume(_profileManager.ProfileData()->MusicVolume());
    music.Play();
}

void SoundManager::SetBackgroundMusicVolume(float volume)
{
    Source(_audioSourcesData.AudioSourceBackgroundMusic, "AudioSourceBackgroundMusic").SetVolume(volume);
}

void SoundManager::PlayOneShot(const engine::ui::AudioClip& clip, float scale)
{
    // The scale multiplies the profile's volume: at 0.5, a button press plays at 0.5 and an event
    // effect at 0.75.
    Source(_audioSourcesData.AudioSourceSounds, "AudioSourceSounds")
        .PlayOneShot(clip, _profileManager.ProfileData()->SoundsVolume() * scale);
}

void SoundManager::PlayButtonPressSound() { PlayOneShot(_soundsConfig.ButtonClickSound, 1.0f); }
void SoundManager::PlayOrderCompletedSound()
{
    PlayOneShot(_soundsConfig.OrderCompletedSound, EVENT_SOUND_SCALE);
}
void SoundManager::PlayLevelWinSound() { PlayOneShot(_soundsConfig.LevelWinSound, EVENT_SOUND_SCALE); }
void SoundManager::PlayLevelLoseSound() { PlayOneShot(_soundsConfig.LevelLoseSound, EVENT_SOUND_SCALE); }

} // namespace Common
