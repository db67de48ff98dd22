/*
 * Steps the level countdown and the horizontal walk in fixed quarter-second frames and compares
 * their state with values worked out by hand. Both fixtures advance a LevelWorld by DT first and
 * execute the systems after it. The countdown is started and stopped by signals on the level's
 * bus, and its effect is read from the timer entity, the level state and the recorded finish
 * signals. A walk begins as a request component on an entity, which one system turns into a moving
 * component and the other carries out in later frames.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Group.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/HorizontalMoveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/LevelTimerRunSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/ApplyHorizontalMovementSystem.h"
#include "game/Sources/Generated/Feature.h"
#include "game/Sources/Generated/Game/GameMatcher.h"
#include "support/LevelWorld.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::ECS::Systems;
using cafe::test::LevelJson;
using cafe::test::LevelWorld;
using Core::Signals::LevelFinishSignal;
using Core::Signals::UpdateLevelSystemExecutionStateSignal;

// A quarter has an exact binary form, so four frames take 1.0 to exactly 0. With a step such as
// 0.1, rounding could leave the value slightly off zero and blur the test of the boundary.
constexpr float DT = 0.25f;

class LevelTimerRunSystemTests : public ::testing::Test
{
protected:
    // Finishes is already subscribed when this body runs, because its default initializer comes
    // first, while the Timer pointer stays null until it is set here.
    explicit LevelTimerRunSystemTests(float levelTime = 1.0f) : Level(LevelJson({{"Cup"}}, levelTime))
    {
        Level.Timer();
        Timer = std::make_unique<ExecuteSystems::LevelTimerRunSystem>(Level.World, Level.Bus(),
                                                                      *Level.Provider, *Level.State);
        Timer->Initialize();
    }
    // The system is disposed while the level and its bus still exist, since members are destroyed
    // only after this body.
    ~LevelTimerRunSystemTests() override { Timer->Dispose(); }

    // A frame of DT seconds in which the timer runs.
    void Frame()
    {
        Level.Frame(DT);
        Timer->Execute();
    }
    void Run(bool run) { Level.Bus().TryFire(UpdateLevelSystemExecutionStateSignal(run)); }
    // Reads the component on the entity itself, not the copy in the level state, so a test can
    // compare the two. The first entity of the group is taken unchecked, so one with a level timer
    // has to exist.
    float TimeLeft()
    {
        std::vector<GameEntity*> timers;
        Level.World.GetGroup(GameMatcher::PlayECSLevelTimer()).GetEntities(timers);
        return timers.front()->playECSLevelTimer().TimeLeft->Value();
    }

    // Must stay the first member: the timer system and the recorder both use its bus, and members
    // are destroyed in reverse order.
    LevelWorld Level;
    std::unique_ptr<ExecuteSystems::LevelTimerRunSystem> Timer;
    cafe::test::SignalRecorder<LevelFinishSignal> Finishes{Level.Bus()};
};

// The two extra recorders append to one list, which shows the order between signals of different
// types. That list is declared before them because their callbacks write into it.
TEST_F(LevelTimerRunSystemTests, LosesOnTheFirstFrameBelowZeroAfterTheStopSignal)
{
    std::vector<std::string> order;
    cafe::test::SignalRecorder<UpdateLevelSystemExecutionStateSignal> states(
        Level.Bus(), [&](const auto& s) { order.push_back(s.ExecuteSystems ? "run" : "stop"); });
    cafe::test::SignalRecorder<LevelFinishSignal> finish(Level.Bus(),
                                                         [&](const auto&) { order.push_back("finish"); });
    Frame();
    EXPECT_FLOAT_EQ(TimeLeft(), 0.0f) << "stopped until the level starts";
    Run(true);
    EXPECT_FLOAT_EQ(TimeLeft(), 1.0f) << "a true signal restarts at the full level time";
    // The four frames go 0.75, 0.5, 0.25, 0; the fifth, after the loop, gives -0.25 and is the one
    // that loses.
    for (int i = 0; i < 4; ++i)
    {
        Frame();
    }
    EXPECT_FLOAT_EQ(TimeLeft(), 0.0f);
    EXPECT_TRUE(Finishes.Fired().empty()) << "exactly 0 is not below zero";
    Frame();
    ASSERT_EQ(Finishes.Fired().size(), 1u);
    EXPECT_FALSE(Finishes.Fired()[0].IsWin);
    EXPECT_FLOAT_EQ(Level.State->TimeLeft, -DT) << "the first value below zero, by at most one frame";
    EXPECT_EQ(order, (std::vector<std::string>{"run", "stop", "finish"}));
    Frame();
    EXPECT_FLOAT_EQ(TimeLeft(), -DT) << "stopped after the loss";
}

TEST_F(LevelTimerRunSystemTests, ASecondTrueSignalRestartsAndAFalseOneFreezes)
{
    Run(true);
    Frame();
    Frame();
    // Two frames have brought the time to 0.5, so reading 1.0 next shows a restart and not a mere
    // continuation.
    Run(true);
    EXPECT_FLOAT_EQ(TimeLeft(), 1.0f);
    Frame();
    Run(false);
    Frame();
    EXPECT_FLOAT_EQ(TimeLeft(), 0.75f);
    EXPECT_FLOAT_EQ(Level.State->TimeLeft, 0.75f);
}

TEST_F(LevelTimerRunSystemTests, AfterTheLevelHasEndedATrueSignalRestartsNothing)
{
    Run(true);
    for (int i = 0; i < 5; ++i)
    {
        Frame();
    }
    ASSERT_EQ(Finishes.Fired().size(), 1u);
    Run(true); // the end of the tutorial on the finish popup
    EXPECT_FALSE(Timer->TimerRunning());
    // Eight frames are two seconds, twice the level time, so a countdown that had restarted at 1.0
    // would have lost again within this loop.
    for (int i = 0; i < 8; ++i)
    {
        Frame();
    }
    EXPECT_EQ(Finishes.Fired().size(), 1u) << "one level end per visit";
    EXPECT_FLOAT_EQ(TimeLeft(), -DT);
}

// A level time of 0 is refused when the level table is read; the shortest one that runs is
// shorter than a frame.
class ZeroTimeTimerTests : public LevelTimerRunSystemTests
{
protected:
    // A quarter of a frame is 0.0625 seconds, so the first running frame already takes the time to
    // -0.1875.
    ZeroTimeTimerTests() : LevelTimerRunSystemTests(DT / 4) {}
};

TEST_F(ZeroTimeTimerTests, ALevelTimeShorterThanAFrameIsLostOnTheFirstRunningFrame)
{
    Run(true);
    Frame();
    ASSERT_EQ(Finishes.Fired().size(), 1u);
    EXPECT_FALSE(Finishes.Fired()[0].IsWin);
}

// The walk of one entity from x = 0 at speed 10.
class HorizontalMovementTests : public ::testing::Test
{
protected:
    HorizontalMovementTests() : Level(LevelJson({{"Cup"}}))
    {
        Walker = &engine::GameObject::Create("Walker");
        Entity = &Level.World.CreateEntity();
        Entity->AddPlayECSHorizontalMovable(engine::Handle<engine::Transform>(&Walker->Transform()), 10.0f);
        // The mover is added before the system that turns requests into walks. A walk created in
        // one frame is therefore first stepped in the next; the other order would move the entity
        // in the frame of its request.
        Systems.Add(std::make_shared<ExecuteSystems::HorizontalMoveSystem>(Level.World));
        Systems.Add(std::make_shared<ReactiveSystems::ApplyHorizontalMovementSystem>(Level.World));
    }
    void Frame()
    {
        Level.Frame(DT);
        Systems.Execute();
    }
    float X() { return Walker->Transform().LocalPosition().x; }

    LevelWorld Level;
    engine::GameObject* Walker = nullptr;
    GameEntity* Entity = nullptr;
    Feature Systems;
    int Arrivals = 0;
};

// The walk time is distance over speed, 6 / 10 = 0.6 seconds, and a full frame moves 10 * 0.25 =
// 2.5. The end is noticed only when a frame begins with no time left, so 0.6, 0.35 and 0.1 each
// give a whole step and -0.15 ends the walk.
TEST_F(HorizontalMovementTests, AWalkStepsEveryFrameAndEndsOneFrameAfterItsLastStep)
{
    Entity->AddPlayECSStartHorizontalMovement(6.0f, [this] { ++Arrivals; });
    Frame();
    ASSERT_TRUE(Entity->hasPlayECSHorizontalMoving()) << "the request became a walk in the same frame";
    EXPECT_FALSE(Entity->hasPlayECSStartHorizontalMovement());
    EXPECT_EQ(Entity->playECSHorizontalMoving().Direction, 1);
    EXPECT_FLOAT_EQ(Entity->playECSHorizontalMoving().MovingTimeLeft, 0.6f);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "no step in the frame the walk starts";
    Frame(); // 2.5, 0.35 left
    Frame(); // 5.0, 0.1 left
    Frame(); // 7.5: the full step although the time fell below zero
    EXPECT_FLOAT_EQ(X(), 7.5f) << "up to one frame's step past the target";
    EXPECT_EQ(Arrivals, 0);
    Frame();
    EXPECT_EQ(Arrivals, 1);
    EXPECT_FALSE(Entity->hasPlayECSHorizontalMoving()) << "removed before the callback ran";
    EXPECT_FLOAT_EQ(X(), 7.5f) << "not corrected to the target";
}

// A distance of 0 is not to the right, so the direction is -1, and 0 / 10 leaves no time. The next
// frame therefore ends the walk before any step.
TEST_F(HorizontalMovementTests, AWalkOfZeroLengthGoesLeftForNoTimeAndEndsNextFrame)
{
    Entity->AddPlayECSStartHorizontalMovement(0.0f, [this] { ++Arrivals; });
    Frame();
    EXPECT_EQ(Entity->playECSHorizontalMoving().Direction, -1);
    EXPECT_FLOAT_EQ(Entity->playECSHorizontalMoving().MovingTimeLeft, 0.0f);
    EXPECT_EQ(Arrivals, 0);
    Frame();
    EXPECT_EQ(Arrivals, 1);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "no step is taken";
}

// Both walks end in the same frame, and one callback destroys its own entity while the mover is
// still going through the walkers. The other entity must still be finished, and only that one is
// looked at afterwards.
TEST_F(HorizontalMovementTests, AnArrivalMayDestroyTheWalker)
{
    GameEntity* other = &Level.World.CreateEntity();
    other->AddPlayECSHorizontalMovable(engine::Handle<engine::Transform>(&Walker->Transform()), 10.0f);
    Entity->AddPlayECSStartHorizontalMovement(0.0f, [this] { Entity->Destroy(); });
    other->AddPlayECSStartHorizontalMovement(0.0f, [] {});
    Frame();
    EXPECT_NO_THROW(Frame());
    EXPECT_FALSE(other->hasPlayECSHorizontalMoving());
}

} // namespace
