/*
 * Starts the whole project and checks the result of its wiring: what start-up writes to disk, what
 * the container hands out or withholds, and who listens on the signal bus. The fixture starts a
 * new project before each test, and the tests then read its data folder, container and bus.
 * Subscriptions are checked from two sides, as the ordered list of listeners in the container and
 * as subscriber counts on the bus.
 */
#include "game/Core/Game/Installers/GameInstaller.h"

#include "game/Common/JsonDataManager.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Play/Location/LocationDataLoader.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Profile/PlayerData.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"
#include "game/Core/Signals/TransactionSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/Transactions/TransactionManager.h"
#include "support/GameProject.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using namespace Core;

class GameInstallerTests : public ::testing::Test
{
protected:
    void SetUp() override { _project.Start(); }

    cafe::test::GameProject _project;
};

TEST_F(GameInstallerTests, StartWritesTheProfileAndLeavesTheLocationForItsFirstUse)
{
    // The saved text is compared as a whole, so a change in formatting or field order fails as
    // well as a changed value; the expected file then has to change with the writer.
    EXPECT_EQ(cafe::test::ReadFile(_project.Data().File("playerProfile.json")),
              cafe::test::ReadFile(cafe::test::Fixture("saves/newProfile.json")));
    EXPECT_FALSE(std::filesystem::exists(_project.Data().File("locationData.json")));
}

TEST_F(GameInstallerTests, ProfileRecordIsOfferedOnlyToTheLoader)
{
    auto& container = _project.Resolve<engine::di::Container>();
    EXPECT_EQ(container.TryResolve<Profile::PlayerData>(), nullptr)
        << "nobody but ProfileLoader receives a PlayerData from the container";
    // The record does exist, although the container gave null for it above: it is reached through
    // the manager.
    EXPECT_NE(_project.Resolve<Profile::ProfileManager>().ProfileData(), nullptr);
}

TEST_F(GameInstallerTests, ListenersSubscribeInBindingOrderAndOthersTakeNoLifeCycleStep)
{
    auto listeners = _project.Resolve<engine::di::Container>().ResolveAll<Signals::ISignalListener>();
    // Stops the test on a wrong count, since the lines below index the list up to 3.
    ASSERT_EQ(listeners.size(), 4u);
    EXPECT_NE(dynamic_cast<Transactions::TransactionManager*>(listeners[0]), nullptr);
    EXPECT_NE(dynamic_cast<Profile::ProfileManager*>(listeners[1]), nullptr);
    EXPECT_NE(dynamic_cast<Game::Play::Location::LocationDataManager*>(listeners[2]), nullptr);
    EXPECT_NE(dynamic_cast<UI::Ads::AdsManager*>(listeners[3]), nullptr);

    // Checked at compile time: giving one of these classes the named interface breaks the build
    // instead of failing a test run.
    static_assert(
        !std::is_base_of_v<engine::di::IInitializable, Consumables::ConsumablesManager> &&
            !std::is_base_of_v<engine::di::IDisposable, Common::JsonDataManager> &&
            !std::is_base_of_v<engine::di::IInitializable, Game::Play::Location::LocationDataLoader>,
        "ConsumablesManager, JsonDataManager and LocationDataLoader take part in no life-cycle step");

    auto& bus = _project.Bus();
    EXPECT_EQ(bus.SubscriberCount<Signals::TransactionSignal>(), 1u);
    // AppMetricaController is counted here but is not among the four ISignalListener bindings
    // above, so the two numbers need not move together.
    EXPECT_EQ(bus.SubscriberCount<Signals::LevelFinishSignal>(), 3u)
        << "ProfileManager, AdsManager, AppMetricaController";
    EXPECT_EQ(bus.SubscriberCount<Signals::ResetPlayerDataSignal>(), 1u);
}

TEST_F(GameInstallerTests, SignalsWithoutSubscribersAreReportedExceptTheOptionalOne)
{
    engine::LogCapture log;
    // The optional signal has to be fired first, while the capture is still empty; after the other
    // one, the expected warning would already be among the entries.
    _project.Bus().TryFire(Signals::ConsumableAmountChangedSignal(Consumables::ConsumableType::Coin, 3));
    EXPECT_TRUE(log.Entries().empty())
        << "ConsumableAmountChangedSignal is declared with optional subscribers";
    _project.Bus().TryFire(Signals::UpdateLevelSystemExecutionStateSignal(true));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u)
        << "the firer goes on after the bus's warning";
}

} // namespace
