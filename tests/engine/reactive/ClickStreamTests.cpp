/*
 * Feeds taps to a ClickStream at chosen game times and checks the size and time of each group it
 * delivers. Time moves only when Runtime::Step is called, so the results don't depend on the speed
 * of the machine. In each test the Runtime is created before the stream and outlives it.
 */
#include "engine/reactive/ClickStream.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct Group
{
    int Clicks;
    int AtMilliseconds;
    bool operator==(const Group&) const = default;
};

// GoogleTest finds this overload by argument type and uses it to print groups when a comparison
// fails.
void PrintTo(const Group& g, std::ostream* os)
{
    *os << g.Clicks << " click(s) at " << g.AtMilliseconds << " ms";
}

struct TapRow
{
    std::string Name;
    double FrameSeconds;
    // Must be in ascending order: the input hook stops at the first tap that is not yet due.
    std::vector<int> TapsAtMilliseconds;
    std::vector<Group> Expected;
};

class ClickStreamTests : public ::testing::TestWithParam<TapRow>
{
};

// Taps arrive in the input step of the frame at their time; releases are read in game time.
TEST_P(ClickStreamTests, ClicksComeOutInGroupsAfterTheQuietTime)
{
    const TapRow& row = GetParam();
    engine::Runtime runtime;
    engine::ClickStream stream(0.2f);
    std::vector<Group> groups;
    // Rounds, because summed float steps can land just below a whole millisecond; truncating
    // 249.999 to 249 would move a tap to the next frame.
    auto ms = [&] { return static_cast<int>(std::lround(runtime.Clock().TimeSinceStart() * 1000.0)); };
    (void)stream.Subscribe([&](int clicks) { groups.push_back({clicks, ms()}); });
    std::size_t nextTap = 0;
    runtime.AddHook(engine::FramePhase::Input, [&] {
        // A loop, so that several taps falling due within one frame are all sent in it.
        while (nextTap < row.TapsAtMilliseconds.size() && row.TapsAtMilliseconds[nextTap] <= ms())
        {
            stream.Click();
            ++nextTap;
        }
    });
    // Runs about one second of game time, well past the last expected group at 600 ms.
    for (int frame = 0; frame < static_cast<int>(1.0 / row.FrameSeconds); ++frame)
    {
        runtime.Step(static_cast<float>(row.FrameSeconds));
    }
    EXPECT_EQ(groups, row.Expected) << row.Name;
    EXPECT_EQ(stream.BufferedClicks(), 0);
}

// Each tap restarts the quiet time of 200 ms. Taps at 100 and 250 give one group of two at 250 +
// 200 = 450; with taps at 100 and 400 the first group closes at 300, before the second tap.
INSTANTIATE_TEST_SUITE_P(
    DoubleTap, ClickStreamTests,
    ::testing::Values(TapRow{"two taps 150 ms apart", 0.01, {100, 250}, {{2, 450}}},
                      TapRow{"two taps 300 ms apart", 0.01, {100, 400}, {{1, 300}, {1, 600}}},
                      TapRow{"three quick taps", 0.01, {100, 250, 400}, {{3, 600}}},
                      TapRow{"taps just inside the quiet time", 0.01, {100, 290}, {{2, 490}}},
                      TapRow{
                          "two taps 150 ms apart at 60 frames a second", 1.0 / 60.0, {100, 250}, {{2, 450}}}),
    [](const ::testing::TestParamInfo<TapRow>& info) {
        // Turns the description into a valid test name, such as two_taps_150_ms_apart.
        std::string name = info.param.Name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(ClickStreamQuietTimeTests, TheQuietTimeIsGameTime)
{
    engine::Runtime runtime;
    engine::ClickStream stream(0.2f);
    int groups = 0;
    (void)stream.Subscribe([&](int) { ++groups; });
    stream.Click();
    runtime.Clock().SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i)
    {
        runtime.Step(0.05f);
    }
    EXPECT_EQ(groups, 0) << "no game time passes at time scale 0";
    runtime.Clock().SetTimeScale(1.0f);
    // Four steps of 0.05 s add up to the quiet time of 0.2 s.
    for (int i = 0; i < 4; ++i)
    {
        runtime.Step(0.05f);
    }
    EXPECT_EQ(groups, 1);
}

TEST(ClickStreamQuietTimeTests, ADestroyedStreamStopsWatching)
{
    engine::Runtime runtime;
    int groups = 0;
    {
        engine::ClickStream stream(0.2f);
        (void)stream.Subscribe([&](int) { ++groups; });
        // The group is still open when the stream is destroyed at the end of this block.
        stream.Click();
    }
    for (int i = 0; i < 10; ++i)
    {
        runtime.Step(0.05f);
    }
    EXPECT_EQ(groups, 0);
}

} // namespace
