/*
 * Steps single coins in a bare runtime and checks their path and their end. MoveTo fixes the speed
 * from distance and travel time and makes the first step at once, with the frame time of the last
 * Step, so each test runs a Step before it launches a coin. The coin lives by its travel time and
 * goes on the step after that time has passed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "game/Core/Game/UI/VFX/FlyingConsumable.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::UI::VFX::FlyingConsumable;

class FlyingConsumableTests : public ::testing::Test
{
protected:
    engine::Runtime Runtime;

    FlyingConsumable& Coin(engine::Vector3 at)
    {
        auto& object = engine::GameObject::Create("Coin");
        object.Transform().SetPosition(at);
        return object.AddComponent<FlyingConsumable>();
    }
};

TEST_F(FlyingConsumableTests, MovesAtAConstantSpeedAndIsDestroyedTheFrameAfterArriving)
{
    Runtime.Step(0.25f); // the frame time the first step reads
    FlyingConsumable& coin = Coin({0.0f, 0.0f, 0.0f});
    // Turns false once the coin is destroyed; from then on the reference must not be used.
    const engine::Handle<FlyingConsumable> handle(coin);
    coin.MoveTo({100.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(coin.Transform().Position().x, 25.0f) << "the coin moves on the frame of its launch";

    for (float expected : {50.0f, 75.0f, 100.0f})
    {
        Runtime.Step(0.25f);
        ASSERT_TRUE(handle) << "the coin lives until its travel time has passed";
        EXPECT_FLOAT_EQ(coin.Transform().Position().x, expected);
    }
    Runtime.Step(0.25f);
    EXPECT_FALSE(handle) << "the coin is destroyed on the step after its last move";
}

TEST_F(FlyingConsumableTests, KeepsTheSpeedFixedAtLaunchAndLandsExactlyOnTheTarget)
{
    Runtime.Step(0.5f);
    FlyingConsumable& coin = Coin({0.0f, 0.0f, 0.0f});
    coin.MoveTo({10.0f, 0.0f, 0.0f}, 1.0f); // 10 units per second
    EXPECT_FLOAT_EQ(coin.Transform().Position().x, 5.0f);
    // 5 + 10 * 0.1 = 6. A speed taken anew from the 5 units left would give 5.5.
    Runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(coin.Transform().Position().x, 6.0f)
        << "the speed is not recomputed from the distance left";
    // 6 + 10 * 2 = 26 would be far past the target, so the step is cut to 10.
    Runtime.Step(2.0f);
    EXPECT_FLOAT_EQ(coin.Transform().Position().x, 10.0f) << "a long frame lands on the target, not past it";
}

TEST_F(FlyingConsumableTests, NoTravelTimeDestroysTheCoinAtOnceWithoutMoving)
{
    Runtime.Step(1.0f / 60.0f);
    // Neither value gives a usable speed: distance / 0 has no finite result, and a negative time
    // would turn the direction around.
    for (float travelTime : {0.0f, -1.0f})
    {
        FlyingConsumable& coin = Coin({3.0f, 4.0f, 0.0f});
        const engine::Handle<FlyingConsumable> handle(coin);
        coin.MoveTo({100.0f, 100.0f, 0.0f}, travelTime);
        EXPECT_EQ(coin.Transform().Position(), engine::Vector3(3.0f, 4.0f, 0.0f))
            << "travel time " << travelTime;
        EXPECT_TRUE(coin.GameObject().IsDestroyRequested()) << "destroyed on its first step";
        Runtime.Step(1.0f / 60.0f);
        EXPECT_FALSE(handle);
    }
}

TEST_F(FlyingConsumableTests, StartOnTheTargetStaysThereUntilTheTravelTimeHasPassed)
{
    Runtime.Step(0.5f);
    FlyingConsumable& coin = Coin({7.0f, 7.0f, 0.0f});
    const engine::Handle<FlyingConsumable> handle(coin);
    // The distance is 0, so the coin is on its target from the start. Its end must come from the
    // time: 0.5 s in the launch and 0.5 s in the next step.
    coin.MoveTo({7.0f, 7.0f, 0.0f}, 1.0f);
    Runtime.Step(0.5f);
    EXPECT_TRUE(handle);
    EXPECT_EQ(coin.Transform().Position(), engine::Vector3(7.0f, 7.0f, 0.0f));
    Runtime.Step(0.5f);
    EXPECT_FALSE(handle);
}

} // namespace
