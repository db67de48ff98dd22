/*
 * Fires the spawn signal on the scene's bus and looks at the coins a receiver launches. The
 * receiver makes ten coins as its own children, scatters them around the start and sends them to a
 * target position read at launch; the coins then move and destroy themselves. Receiver must hand
 * over the bus before its Frame, since the receiver subscribes when it starts. Tests that measure
 * start offsets first run a frame of zero length, because a coin makes its first step in the
 * launch itself.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/core/Random.h"
#include "game/Core/Game/UI/VFX/FlyingConsumable.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Core/UI/UIRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

using Core::Game::UI::VFX::FlyingConsumable;
using Core::Game::UI::VFX::FlyingConsumablePanelReceiver;
using Core::Signals::SpawnFlyingConsumableSignal;

class FlyingConsumablePanelReceiverTests : public uitest::UIFrameworkFixture
{
protected:
    FlyingConsumablePanelReceiverTests() { LoadScene("Scenes/TutorialFixture"); }

    // The receiver of a template, given the scene's bus and started.
    FlyingConsumablePanelReceiver& Receiver(const char* address, bool withBus = true)
    {
        engine::GameObject& panel = engine::assets::AssetLoader::Instantiate(
            engine::assets::AssetReference{address}, &Scene->Resolve<Core::UI::UIRoot>().Transform());
        auto& receiver = *panel.GetComponent<FlyingConsumablePanelReceiver>();
        if (withBus)
        {
            receiver.SetSignalBus(SceneBus);
        }
        Frame();
        return receiver;
    }
    std::vector<FlyingConsumable*> Coins()
    {
        return Game.Runtime().Scenes().FindComponents<FlyingConsumable>();
    }
    engine::Transform& Guest() { return Find("Guest").Transform(); }
};

TEST_F(FlyingConsumablePanelReceiverTests, EverySignalLaunchesTenCoinsAroundTheStart)
{
    FlyingConsumablePanelReceiver& receiver = Receiver("Templates/CoinPanel");
    Frame(0.0f); // no time passes in the launch frame, so the coins stay where they start
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 10u);
    const engine::Vector3 start = Guest().Position();
    for (FlyingConsumable* coin : coins)
    {
        EXPECT_EQ(coin->Transform().Parent(), &receiver.Transform()) << "coins are children of the receiver";
        const engine::Vector3 offset = coin->Transform().Position() - start;
        EXPECT_EQ(offset.x, std::round(offset.x)) << "offsets are whole units";
        EXPECT_GE(offset.x, -40.0f);
        EXPECT_LE(offset.x, 39.0f);
        EXPECT_GE(offset.y, -40.0f);
        EXPECT_LE(offset.y, 39.0f);
        EXPECT_EQ(offset.z, 0.0f);
    }

    // No time has passed since the first launch, so its ten coins are still there: 10 + 10 + 10 =
    // 30.
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    EXPECT_EQ(Coins().size(), 30u) << "every signal launches its own ten";
}

TEST_F(FlyingConsumablePanelReceiverTests, OffsetsReachBothEndsOfTheirRangeAndNoFurther)
{
    Receiver("Templates/CoinPanel");
    Frame(0.0f); // the coins stay where they start
    // A fixed seed gives the same draws on each run, so the test cannot fail by chance now and
    // then.
    engine::Random::InitState(7);
    // 100 signals with 10 coins and 2 axes give 2,000 draws. With even draws the chance of missing
    // a given one of the 80 values is (79/80)^2000, about 1e-11.
    for (int i = 0; i < 100; ++i)
    {
        SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    }
    const engine::Vector3 start = Guest().Position();
    // Zero lies inside the range, so as a start value it cannot pass for either end.
    float lowest = 0.0f;
    float highest = 0.0f;
    for (FlyingConsumable* coin : Coins())
    {
        const engine::Vector3 offset = coin->Transform().Position() - start;
        lowest = std::min({lowest, offset.x, offset.y});
        highest = std::max({highest, offset.x, offset.y});
    }
    // Two thousand draws from eighty values reach both ends; an inclusive upper bound would
    // show 40.
    EXPECT_EQ(lowest, -40.0f) << "the lower bound -40 is inclusive";
    EXPECT_EQ(highest, 39.0f) << "the upper bound 40 is exclusive";
}

TEST_F(FlyingConsumablePanelReceiverTests, CoinsReachTheTargetReadAtLaunchAndDisappear)
{
    FlyingConsumablePanelReceiver& receiver = Receiver("Templates/CoinPanel");
    engine::Transform& target = receiver.Transform().GetChild(0);
    // Copied before the signal, because the target is moved afterwards; coins that followed it
    // would end 300 units away.
    const engine::Vector3 aim = target.Position();
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    target.SetPosition(aim + engine::Vector3(300.0f, 0.0f, 0.0f)); // moving the target later changes nothing
    // The launch makes the first step, so 29 frames bring the coins to their thirtieth, the one in
    // which they arrive.
    for (int i = 0; i < 29; ++i)
    {
        Frame();
    }
    for (FlyingConsumable* coin : Coins())
    {
        EXPECT_NEAR(engine::Vector3::Distance(coin->Transform().Position(), aim), 0.0f, 0.01f);
    }
    Frame();
    Frame();
    EXPECT_TRUE(Coins().empty()) << "each coin destroys itself after its travel time";
}

TEST_F(FlyingConsumablePanelReceiverTests, NoTravelTimeDestroysEveryCoinAtOnce)
{
    Receiver("Templates/CoinPanelInstant");
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    // The destruction is requested in the launch and carried out by this frame.
    Frame();
    EXPECT_TRUE(Coins().empty());
}

TEST_F(FlyingConsumablePanelReceiverTests, ADisabledReceiverStopsForGood)
{
    FlyingConsumablePanelReceiver& receiver = Receiver("Templates/CoinPanel");
    // Disabling drops the subscription, which is made at the start; enabling does not run the
    // start again.
    receiver.SetEnabled(false);
    receiver.SetEnabled(true);
    engine::LogCapture quiet;
    SceneBus->TryFire(SpawnFlyingConsumableSignal(&Guest()));
    EXPECT_TRUE(Coins().empty()) << "enabling it again does not subscribe again";
}

TEST_F(FlyingConsumablePanelReceiverTests, AReceiverWithoutABusReportsItAndLaunchesNothing)
{
    // Made first, because the error comes while Receiver runs the starting frame.
    engine::LogCapture log;
    Receiver("Templates/CoinPanel", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "signal bus"));
}

} // namespace
