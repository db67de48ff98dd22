/*
 * Checks that a timer view fills its bar by the share of the level's time that is left. InitTimer
 * sets the full time, and the bar then follows each change of the reactive TimeLeft value on the
 * view's entity without waiting for a frame. The tests write that value themselves, in place of
 * the level timer system.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "tests/game/Core/Game/Play/ECS/Behaviours/PlayViewsFixture.h"

namespace
{

using Core::Game::Play::ECS::Behaviours::Views::TimerViewBehaviour;

class TimerViewTests : public cafe::test::PlayViewsFixture
{
protected:
    TimerViewBehaviour& PlaceTimer()
    {
        auto& view = Place<TimerViewBehaviour>("Play/Views/LevelTimer");
        Frame();
        return view;
    }
    static engine::ReactiveProperty<float>& TimeLeft(const TimerViewBehaviour& view)
    {
        return *view.Entity()->playECSLevelTimer().TimeLeft;
    }
    static float Bar(const TimerViewBehaviour& view) { return view.TimerImage->FillAmount(); }

    // What the level timer system does on a true signal, then per running frame.
    static void Start(TimerViewBehaviour& view, float levelTime)
    {
        // Comes first, so that the new time is measured against the new maximum: 40 of 40 gives a
        // full bar.
        view.InitTimer(levelTime);
        TimeLeft(view).SetValue(levelTime);
    }
    static void Run(TimerViewBehaviour& view, float seconds, float dt)
    {
        // Half a step off the limit guards against rounding: 15 s in steps of 0.25 s are 60 steps.
        for (float t = 0.0f; t < seconds - dt / 2; t += dt)
        {
            TimeLeft(view).SetValue(TimeLeft(view).Value() - dt);
        }
    }
};

TEST_F(TimerViewTests, InjectionAddsTheLevelTimerAtZero)
{
    auto& view = PlaceTimer();
    ASSERT_NE(view.Entity(), nullptr);
    ASSERT_TRUE(view.Entity()->hasPlayECSLevelTimer());
    EXPECT_FLOAT_EQ(TimeLeft(view).Value(), 0.0f);
    EXPECT_EQ(view.Entity()->playECSLevelTimer().View.Get(), &view);
}

TEST_F(TimerViewTests, BarIsFullAtTheStartThreeQuartersAfterFifteenOfSixtySecondsAndEmptyBelowZero)
{
    auto& view = PlaceTimer();
    view.InitTimer(60.0f);
    EXPECT_FLOAT_EQ(Bar(view), 0.0f) << "the first start still sees the 0 the view made";
    TimeLeft(view).SetValue(60.0f);
    EXPECT_FLOAT_EQ(Bar(view), 1.0f);
    // Leaves 45 of 60 s, which is 0.75.
    Run(view, 15.0f, 0.25f);
    EXPECT_FLOAT_EQ(Bar(view), 0.75f);
    Run(view, 45.0f, 0.25f);
    EXPECT_FLOAT_EQ(Bar(view), 0.0f);
    TimeLeft(view).SetValue(-0.25f);
    EXPECT_FLOAT_EQ(Bar(view), 0.0f) << "a negative time shows an empty bar";
}

TEST_F(TimerViewTests, ARestartFillsTheBarAgain)
{
    auto& view = PlaceTimer();
    Start(view, 40.0f);
    Run(view, 20.0f, 0.5f);
    EXPECT_FLOAT_EQ(Bar(view), 0.5f);
    // Restarts with 20 of 40 s left, so the full bar can only come from this start.
    Start(view, 40.0f);
    EXPECT_FLOAT_EQ(Bar(view), 1.0f);
    EXPECT_FLOAT_EQ(view.MaxTimeAmount(), 40.0f);
}

TEST_F(TimerViewTests, ValueChangesAfterTheViewIsGoneAreHarmless)
{
    auto& view = PlaceTimer();
    Start(view, 60.0f);
    // Copies the pointer, so the value can still be changed once the view is gone.
    auto timeLeft = view.Entity()->playECSLevelTimer().TimeLeft;
    engine::Object::Destroy(&view.GameObject());
    Frame();
    EXPECT_NO_THROW(timeLeft->SetValue(10.0f));
}

} // namespace
