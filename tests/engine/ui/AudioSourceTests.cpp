/*
 * Checks an audio source through the records of a headless device, so no sound is needed. The
 * fixture installs that device, adds a source to a new object and resolves one clip; each test
 * then drives the source and reads the device's records in the order they were made.
 */
#include "engine/ui/AudioSource.h"

#include "engine/assets/AssetCatalog.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::AudioRecord;
using engine::ui::AudioSource;

class AudioSourceTests : public support::UiFixture
{
protected:
    AudioSourceTests()
    {
        engine::AudioDevice::Install(std::make_unique<engine::HeadlessAudioDevice>());
        // Current hands back the base type, so the cast is what gives the tests access to Records.
        // The device belongs to AudioDevice; this pointer only looks at it.
        Device = dynamic_cast<engine::HeadlessAudioDevice*>(&engine::AudioDevice::Current());
        Source = &engine::GameObject::Create("Music").AddComponent<AudioSource>();
        Clip = {"Sounds/Click", engine::assets::AssetCatalog::Current().Resolve("Sounds/Click")};
    }
    // Takes the device out again so that it does not stay installed for the next test.
    ~AudioSourceTests() override { engine::AudioDevice::Install(nullptr); }

    engine::HeadlessAudioDevice* Device = nullptr;
    AudioSource* Source = nullptr;
    engine::ui::AudioClip Clip;
};

TEST_F(AudioSourceTests, PlaysItsClipLoopingAtItsVolumeAndFollowsVolumeChanges)
{
    Source->SetClip(Clip);
    Source->SetLoop(true);
    Source->SetVolume(0.4f);
    Source->Play();
    Source->SetVolume(0.7f);
    Source->Stop();
    // Only three records are expected: setting the clip, the loop and the first volume before Play
    // leaves none.
    const auto& records = Device->Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].What, AudioRecord::Kind::Play);
    EXPECT_EQ(records[0].Clip, Clip.Path);
    EXPECT_TRUE(records[0].Loop);
    EXPECT_FLOAT_EQ(records[0].Volume, 0.4f);
    EXPECT_EQ(records[1].What, AudioRecord::Kind::SetVolume) << "a volume change reaches the playing voice";
    EXPECT_FLOAT_EQ(records[1].Volume, 0.7f);
    EXPECT_EQ(records[2].What, AudioRecord::Kind::Stop);
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioSourceTests, AOneShotPlaysAtTheVolumeTimesItsScaleOverTheClip)
{
    Source->SetVolume(0.5f);
    // 0.5 * 1.5 = 0.75, and the clip is passed in directly, without SetClip.
    Source->PlayOneShot(Clip, 1.5f);
    ASSERT_EQ(Device->Records().size(), 1u);
    EXPECT_EQ(Device->Records()[0].What, AudioRecord::Kind::OneShot);
    EXPECT_FLOAT_EQ(Device->Records()[0].Volume, 0.75f)
        << "the scale may take a one-shot above the source's volume";
}

TEST_F(AudioSourceTests, DisablingStopsTheClip)
{
    Source->SetClip(Clip);
    Source->Play();
    Source->GameObject().SetActive(false);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(Device->Records().back().What, AudioRecord::Kind::Stop);
}

} // namespace
