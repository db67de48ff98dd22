#include "engine/sdl/MixerAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{

using engine::sdl::MixerAudioDevice;

// The loudest sample the mixer has put out since the last reset (written on the audio thread).
std::atomic<int> g_peak{0};

void RecordPeak(void* /*user*/, Uint8* stream, int length)
{
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    int peak = g_peak.load();
    for (int i = 0; i < length / 2; ++i)
    {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    g_peak.store(peak);
}

// A mono 16-bit WAV of one constant level, long enough to be heard by the post-mix hook.
void WriteConstantWav(const std::filesystem::path& path, std::int16_t level, int frames)
{
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);         // PCM
    u16(out, 1);         // mono
    u32(out, 44100);     // sample rate
    u32(out, 44100 * 2); // byte rate
    u16(out, 2);         // block align
    u16(out, 16);        // bits
    out.write("data", 4);
    u32(out, dataBytes);
    for (int i = 0; i < frames; ++i)
    {
        out.write(reinterpret_cast<const char*>(&level), 2);
    }
}

class MixerAudioDeviceTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dummy output mixes in real time without a sound card, so the mixer really runs.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _folder = std::filesystem::temp_directory_path() / ("mixer-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        WriteConstantWav(_folder / "tone.wav", 10000, 44100 * 2);
        std::string error;
        Device = MixerAudioDevice::Open(error);
        ASSERT_NE(Device, nullptr) << "the dummy audio output should open: " << error;
        Mix_SetPostMix(RecordPeak, nullptr);
    }
    void TearDown() override
    {
        if (Device)
        {
            Mix_SetPostMix(nullptr, nullptr);
        }
        Device.reset();
        std::filesystem::remove_all(_folder);
        unsetenv("SDL_AUDIODRIVER");
    }

    // The peak output level heard over a while after the sounds started.
    static int PeakHeard()
    {
        g_peak.store(0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < end)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return g_peak.load();
    }

    [[nodiscard]] std::string Clip(const char* name) const { return (_folder / name).string(); }

    std::unique_ptr<MixerAudioDevice> Device;

private:
    std::filesystem::path _folder;
};

TEST_F(MixerAudioDeviceTests, LoopAndOneShotsSoundTogether)
{
    Device->Play(Clip("tone.wav"), 0.5f, true);
    Device->PlayOneShot(Clip("tone.wav"), 0.5f);
    Device->PlayOneShot(Clip("tone.wav"), 0.5f);
    EXPECT_EQ(Device->PlayingChannels(), 3) << "one-shots overlap each other and the looping voice";
    for (int i = 0; i < 40; ++i)
    {
        Device->PlayOneShot(Clip("tone.wav"), 0.1f);
    }
    EXPECT_EQ(Device->PlayingChannels(), 43)
        << "when every channel is busy the mixer grows instead of cutting one";
}

TEST_F(MixerAudioDeviceTests, OneShotAboveFullVolumeIsLouderThanFullVolume)
{
    Device->PlayOneShot(Clip("tone.wav"), 1.0f);
    const int full = PeakHeard();
    Mix_HaltChannel(-1);
    Device->PlayOneShot(Clip("tone.wav"), 1.5f);
    const int boosted = PeakHeard();
    ASSERT_GT(full, 9000) << "a full-volume one-shot of a 10000 tone should be heard at about 10000";
    EXPECT_NEAR(static_cast<double>(boosted) / full, 1.5, 0.05) << "a volume of 1.5 plays half again as loud";
}

TEST_F(MixerAudioDeviceTests, VoiceVolumeAndStopReachTheirOwnChannelOnly)
{
    const auto music = Device->Play(Clip("tone.wav"), 1.0f, true);
    Device->SetVolume(music, 0.25f);
    const int quiet = PeakHeard();
    EXPECT_NEAR(quiet, 2500, 200) << "SetVolume(0.25) plays the loop at a quarter";
    Device->PlayOneShot(Clip("tone.wav"), 1.0f);
    Device->Stop(music);
    EXPECT_EQ(Device->PlayingChannels(), 1) << "stopping the music leaves the one-shot playing";
    Device->Stop(music);
    Device->SetVolume(music, 1.0f);
    EXPECT_EQ(Device->PlayingChannels(), 1) << "a stopped voice's id no longer reaches any channel";
}

TEST_F(MixerAudioDeviceTests, MissingClipWarnsOnceAndStaysSilent)
{
    engine::LogCapture log;
    Device->PlayOneShot(Clip("missing.wav"), 1.0f);
    Device->PlayOneShot(Clip("missing.wav"), 1.5f);
    (void)Device->Play(Clip("missing.wav"), 1.0f, true);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u) << "one warning per clip that cannot load";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing.wav")) << "the warning names the file";
    EXPECT_EQ(Device->PlayingChannels(), 0);
}

// A FIFO in a clip's place would block the frame that first plays it, waiting for a writer:
// it is refused at once, with a warning that names the file and says what it is.
TEST_F(MixerAudioDeviceTests, AClipThatIsNotAPlainFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(Clip("fifo.wav").c_str(), 0644), 0);
    engine::LogCapture log;
    Device->PlayOneShot(Clip("fifo.wav"), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fifo.wav': cannot read the file: it is a FIFO"))
        << "the warning names the file and what it is";
    EXPECT_EQ(Device->PlayingChannels(), 0);
}

} // namespace
