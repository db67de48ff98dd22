/*
 * Runs parsed scripts against a live runtime and checks the clicks they cause, the frames they use
 * up and the way they stop. The runner gets a callback that steps the runtime by 0.1 seconds, so
 * frame counts follow from the script by arithmetic. Clicks pass through the static queue of
 * PointerInput, and a hook in the input phase collects them for comparison. The final test looks
 * at the scene dump and at finding objects by path.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/driver/ObjectFinder.h"
#include "engine/driver/SceneDump.h"
#include "engine/driver/ScriptRunner.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine::driver;

class ScriptRunnerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::PointerInput::ClearQueue();
        // Stands in for a screen layout: an object's own x and y serve as the point to click.
        engine::PointerInput::SetLocator([](const engine::GameObject& o) -> std::optional<engine::Vector2> {
            const auto p = o.Transform().Position();
            return engine::Vector2{p.x, p.y};
        });
        // The queue is emptied once in each frame, so a click is recorded only if a frame runs
        // after it was queued.
        Runtime.AddHook(engine::FramePhase::Input, [this] {
            for (auto click : engine::PointerInput::TakeQueuedClicks())
            {
                Clicks.push_back(click);
            }
        });
        auto& hud = engine::GameObject::Create("HomeHUD");
        // Has the same path as the active button and comes first, so a search that ignored the
        // active flag would pick it.
        auto& inactive = engine::GameObject::Create("PlayButton", &hud.Transform());
        inactive.SetActive(false);
        auto& play = engine::GameObject::Create("PlayButton", &hud.Transform());
        play.Transform().SetLocalPosition({100, 200, 0});
    }
    void TearDown() override
    {
        // The locator and the quit request are static and outlive the runtime; a request left by
        // the quit test would otherwise still stand in the next one.
        engine::PointerInput::SetLocator({});
        engine::Application::ResetQuitRequest();
    }

    ScriptRunner MakeRunner()
    {
        return ScriptRunner([this] { Runtime.Step(0.1f); }, {});
    }

    engine::Runtime Runtime;
    std::vector<engine::Vector2> Clicks;
};

TEST_F(ScriptRunnerTests, TapClicksTheFirstActiveMatchAndRunsAFrame)
{
    auto runner = MakeRunner();
    const auto steps = Script::Parse("tap HomeHUD/PlayButton\nclick 960 540\n", "s").Steps;
    const auto outcome = runner.Run(steps);
    ASSERT_FALSE(outcome.Failed) << outcome.Error;
    ASSERT_EQ(Clicks.size(), 2u);
    EXPECT_EQ(Clicks[0], (engine::Vector2{100, 200})) << "the inactive PlayButton is passed over";
    EXPECT_EQ(Clicks[1], (engine::Vector2{960, 540}));
    // One frame for the tap and one for the click.
    EXPECT_EQ(Runtime.Clock().FrameCount(), 2);
}

TEST_F(ScriptRunnerTests, FailedStepNamesTheStep)
{
    auto runner = MakeRunner();
    const auto outcome = runner.Run(Script::Parse("frames 1\ntap Missing\nframes 5\n", "s").Steps);
    EXPECT_TRUE(outcome.Failed);
    EXPECT_EQ(outcome.Error, "s:2: 'tap Missing' failed: no active object at 'Missing'")
        << "a failing step is named with its file and line, like a line that does not parse";
    EXPECT_EQ(outcome.Reason, "no active object at 'Missing'");
    // "frames 1" accounts for the single frame. The failed tap ran none, and "frames 5" was not
    // reached.
    EXPECT_EQ(Runtime.Clock().FrameCount(), 1) << "steps after a failure do not run";
}

TEST_F(ScriptRunnerTests, WaitRunsFramesForThatMuchGameTime)
{
    auto runner = MakeRunner();
    ASSERT_FALSE(runner.Run(Script::Parse("wait 1\n", "s").Steps).Failed);
    // One second at 0.1 seconds a frame takes 10 frames.
    EXPECT_EQ(Runtime.Clock().FrameCount(), 10);
}

TEST_F(ScriptRunnerTests, WaitFollowsASlowClockAndGivesUpOnAStoppedOne)
{
    auto runner = MakeRunner();
    engine::Time::SetTimeScale(0.1f);
    ASSERT_FALSE(runner.Run(Script::Parse("wait 1\n", "s").Steps).Failed) << "a slow clock still gets there";
    // At a time scale of 0.1 each frame advances game time by 0.1 * 0.1 = 0.01 seconds, so one
    // second takes 100 frames.
    EXPECT_EQ(Runtime.Clock().FrameCount(), 100);

    // Game time no longer advances, so waiting for it to pass would not end unless the runner gave
    // up.
    engine::Time::SetTimeScale(0.0f);
    const auto outcome = runner.Run(Script::Parse("wait 1\n", "s").Steps);
    EXPECT_TRUE(outcome.Failed);
    EXPECT_NE(outcome.Error.find("game time stood still"), std::string::npos) << outcome.Error;
}

TEST_F(ScriptRunnerTests, QuitStopsTheScript)
{
    auto runner = MakeRunner();
    const auto outcome = runner.Run(Script::Parse("quit\nframes 3\n", "s").Steps);
    EXPECT_TRUE(outcome.Quit);
    EXPECT_EQ(Runtime.Clock().FrameCount(), 0);
}

TEST_F(ScriptRunnerTests, DumpListsObjectsWithPathAndActiveState)
{
    const auto dump = SceneDump::Capture();
    const auto& objects = dump["scenes"][0]["objects"];
    // The HUD and its two buttons, listed with the parent first and then the children in order of
    // creation.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1]["path"], "HomeHUD/PlayButton");
    EXPECT_EQ(objects[1]["active"], false);
    EXPECT_EQ(objects[2]["active"], true);
    EXPECT_TRUE(ObjectFinder::PathEndsWith(*ObjectFinder::FindActive("PlayButton"), "HomeHUD/PlayButton"));
    EXPECT_FALSE(ObjectFinder::PathEndsWith(*ObjectFinder::FindActive("PlayButton"), "Other/PlayButton"));
}

} // namespace
