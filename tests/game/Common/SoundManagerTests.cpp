/*
 * Runs the game project against a headless audio device and reads back what the sound manager
 * asked it to play. The device is installed before a test starts the project, because the music
 * begins during that start. Volumes come from the player profile, either from a file written
 * before the start or from setters called afterwards. Tests clear the device's records to leave
 * the start-up music out of their counts.
 */
#include "game/Common/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Sounds/SoundsConfig.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

namespace
{

using engine::AudioRecord;

class SoundManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto device = std::make_unique<engine::HeadlessAudioDevice>();
        // Install takes ownership of the device, so this plain pointer is kept for reading its
        // records and must not be used after TearDown.
        _device = device.get();
        engine::AudioDevice::Install(std::move(device));
    }
    // Runs before the fixture's members are destroyed, so the project is taken down with no device
    // installed.
    void TearDown() override { engine::AudioDevice::Install(nullptr); }

    [[nodiscard]] Common::SoundManager& Sounds() { return _project.Resolve<Common::SoundManager>(); }
    [[nodiscard]] Core::Profile::PlayerData& Profile()
    {
        return *_project.Resolve<Core::Profile::ProfileManager>().ProfileData();
    }
    [[nodiscard]] const Core::Sounds::SoundsConfig& Config()
    {
        return _project.Resolve<Core::Sounds::SoundsConfig>();
    }

    engine::HeadlessAudioDevice* _device = nullptr;
    cafe::test::GameProject _project;
};

TEST_F(SoundManagerTests, StartPlaysTheLoopingMusicAtTheSavedMusicVolume)
{
    // Has to be written before Start; the saved volume is expected in the very first play request.
    cafe::test::WriteFile(_project.Data().File("playerProfile.json"), R"({"MusicVolume": 0.4})");
    _project.Start();
    ASSERT_EQ(_device->Records().size(), 1u) << "only the music starts";
    const AudioRecord& music = _device->Records()[0];
    EXPECT_EQ(music.What, AudioRecord::Kind::Play);
    EXPECT_EQ(music.Clip, Config().BackgroundMusic.Path);
    EXPECT_NE(music.Clip.find("background_music.wav"), std::string::npos);
    EXPECT_TRUE(music.Loop);
    EXPECT_FLOAT_EQ(music.Volume, 0.4f);
}

TEST_F(SoundManagerTests, ResetKeepsTheMusicVolumeUntilTheSliderSetsIt)
{
    _project.Start();
    // Drops the Play record of the music, so that the list stays empty unless the reset itself
    // reaches the device.
    _device->ClearRecords();
    _project.Resolve<Core::Profile::ProfileManager>().ResetData();
    EXPECT_TRUE(_device->Records().empty()) << "a reset does not touch the playing music";
    Sounds().SetBackgroundMusicVolume(0.25f);
    ASSERT_EQ(_device->Records().size(), 1u);
    EXPECT_EQ(_device->Records()[0].What, AudioRecord::Kind::SetVolume);
    EXPECT_FLOAT_EQ(_device->Records()[0].Volume, 0.25f);
    EXPECT_FLOAT_EQ(Profile().MusicVolume(), 0.25f) << "the reset itself stored 0.25";
}

TEST_F(SoundManagerTests, EffectsPlayAsOneShotsAtTheSoundsVolumeReadAtEachCall)
{
    _project.Start();
    Profile().SetSoundsVolume(0.5f);
    _device->ClearRecords();
    Sounds().PlayButtonPressSound();
    Sounds().PlayOrderCompletedSound();
    Sounds().PlayLevelWinSound();
    // Changed between two effects: a volume remembered from the earlier calls would make the last
    // one audible.
    Profile().SetSoundsVolume(0.0f);
    Sounds().PlayLevelLoseSound();

    const auto& records = _device->Records();
    // Stops the test on a wrong count, since the loop below indexes the four expected entries by
    // record number.
    ASSERT_EQ(records.size(), 4u);
    // With the sounds volume at 0.5 the button click plays at 0.5 and the two game events at 0.5 *
    // 1.5 = 0.75; at 0 the factor changes nothing.
    const std::pair<std::string, float> expected[] = {{Config().ButtonClickSound.Path, 0.5f},
                                                      {Config().OrderCompletedSound.Path, 0.75f},
                                                      {Config().LevelWinSound.Path, 0.75f},
                                                      {Config().LevelLoseSound.Path, 0.0f}};
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].What, AudioRecord::Kind::OneShot);
        EXPECT_EQ(records[i].Clip, expected[i].first);
        EXPECT_FLOAT_EQ(records[i].Volume, expected[i].second)
            << "game events play half again as loud as a button press; a volume of 0 is silent";
    }
}

} // namespace
