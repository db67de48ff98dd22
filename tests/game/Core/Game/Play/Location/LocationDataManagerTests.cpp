/*
 * Runs the location service inside a started test project and checks it from two sides: the
 * producer records it returns and how often locationData.json is written. Taking the write count
 * also sets it back to zero, so each check covers only what happened since the last one. The
 * record is created lazily and creation costs one write, so a test that counts a later operation
 * either loads the record and discards that count first, or includes the extra write in its
 * expected number. Upgrades and resets are also compared with the file's text on disk.
 */
#include "game/Core/Game/Play/Location/LocationDataManager.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendProducerUpgradedSignal.h"
#include "game/Core/Profile/ProfileManager.h"
#include "support/FileWriteCounter.h"
#include "support/GameProject.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::Location::LocationDataManager;
using Core::Game::Play::Location::Data::ProducerList;
using Core::UI::Ads::Signals::SendProducerUpgradedSignal;

// Reduces a list to its IDs in list order, so one comparison checks both which producers are
// present and their order, and a failure prints readable names.
std::vector<std::string> Ids(const ProducerList& producers)
{
    std::vector<std::string> ids;
    for (const auto& producer : producers)
    {
        ids.push_back(producer->ID());
    }
    return ids;
}

class LocationDataManagerTests : public ::testing::Test
{
protected:
    // Both members below already exist when this runs, so a write made during start-up would be
    // counted. The first test relies on that when it expects zero.
    void SetUp() override { _project.Start(); }

    [[nodiscard]] LocationDataManager& Location() { return _project.Resolve<LocationDataManager>(); }
    [[nodiscard]] Core::Profile::ProfileManager& Profiles()
    {
        return _project.Resolve<Core::Profile::ProfileManager>();
    }
    // Reads the file from disk instead of asking the service, so it shows what has really been
    // written and not what is held in memory.
    [[nodiscard]] std::string LocationText() const
    {
        return cafe::test::ReadFile(_project.Data().File("locationData.json"));
    }

    // Must stay declared before the counter, whose initialiser asks the project for its data
    // folder. Members are built in declaration order.
    cafe::test::GameProject _project;
    cafe::test::FileWriteCounter _writes{_project.Data().Path(), "locationData.json"};
};

TEST_F(LocationDataManagerTests, NothingIsLoadedAtStartAndTheFirstReadCreatesTheFileOnce)
{
    EXPECT_EQ(_writes.Take(), 0) << "the location is loaded on first use, not at start-up";
    const auto first = Location().LocationFileData();
    EXPECT_EQ(_writes.Take(), 1) << "the new copy is written once";
    EXPECT_EQ(Location().LocationFileData(), first) << "later reads return the held record";
    EXPECT_EQ(_writes.Take(), 0);
}

TEST_F(LocationDataManagerTests, UnlockedAndLockedSplitAtTheUnlockLevel)
{
    Profiles().ProfileData()->SetLevelIndex(3);
    EXPECT_EQ(Ids(Location().GetUnlockedProducers()),
              (std::vector<std::string>{"CupStack", "EspressoMachine", "CakeStand"}))
        << "a producer with UnlockLevel 3 is unlocked at level index 3";
    EXPECT_EQ(Ids(Location().GetLockedProducers()), (std::vector<std::string>{"CroissantOven"}))
        << "and one with 4 is locked";
    Profiles().SetMaxLevel();
    EXPECT_EQ(Location().GetUnlockedProducers().size(), 4u)
        << "past the last level every producer is unlocked";
    EXPECT_TRUE(Location().GetLockedProducers().empty());

    // Bound as references: a list kept by the service and handed out twice would show up as
    // the same object here.
    auto&& a = Location().GetUnlockedProducers();
    // If the calls return by value, binding to auto&& keeps both temporaries alive to the end of
    // the test, so their addresses can be compared.
    auto&& b = Location().GetUnlockedProducers();
    EXPECT_NE(&a, &b) << "each call makes a new list";
    EXPECT_EQ(a, b) << "two lists holding the very same records";
    const auto& stored = *Location().LocationFileData()->ProducerDatas();
    // An assertion and not an expectation, because the loop below indexes the stored list with the
    // other list's size.
    ASSERT_EQ(a.size(), stored.size());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i], stored[i]) << "the live record " << i << ", in stored order";
    }
    a.clear();
    EXPECT_EQ(b.size(), stored.size()) << "emptying one list leaves the other whole";
    EXPECT_EQ(Location().GetUnlockedProducers().size(), stored.size());
}

TEST_F(LocationDataManagerTests, CanUpgradeUntilTheLastLevel)
{
    // With one level (N = 1) the starting level 0 is already the last, N - 1.
    EXPECT_FALSE(Location().CanUpgradeIngredientProducer("CupStack"))
        << "a single item can never be upgraded";
    EXPECT_TRUE(Location().CanUpgradeIngredientProducer("EspressoMachine"));
    // The machine has three levels, N = 3. This call takes it from 0 to 1, which is N - 2, and the
    // second takes it to 2, which is N - 1.
    Location().UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_TRUE(Location().CanUpgradeIngredientProducer("EspressoMachine")) << "level N - 2 can go up";
    Location().UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_FALSE(Location().CanUpgradeIngredientProducer("EspressoMachine")) << "level N - 1 is the last";
}

TEST_F(LocationDataManagerTests, UpgradeWritesOnceBeforeTheSignal)
{
    (void)Location().LocationFileData();
    (void)_writes.Take();
    // Filled inside the signal handler. Reading the file after the upgrade returned would also
    // succeed if the write came after the signal.
    std::string fileWhenFired;
    cafe::test::SignalRecorder<SendProducerUpgradedSignal> upgrades(
        _project.Bus(), [&](const SendProducerUpgradedSignal&) { fileWhenFired = LocationText(); });
    Location().UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_EQ(_writes.Take(), 1);
    ASSERT_EQ(upgrades.Fired().size(), 1u);
    EXPECT_EQ(upgrades.Fired()[0].Id, "EspressoMachine");
    EXPECT_EQ(upgrades.Fired()[0].UpgradeLevel, 1);
    // The search text runs from the ID to the level, so a level 1 on another producer cannot
    // satisfy it. It also ties the test to the file's key order and indentation.
    EXPECT_NE(fileWhenFired.find(
                  "\"ID\": \"EspressoMachine\",\n      \"Type\": 1,\n      \"UnlockLevel\": 0,\n      "
                  "\"Instant\": false,\n      \"Level\": 1"),
              std::string::npos)
        << "the file already holds the new level when the signal is fired:\n"
        << fileWhenFired;
    // Index 1 is EspressoMachine. The upgrade must change only the saved copy, since the asset is
    // what a reset location is built from again.
    EXPECT_EQ(_project.LocationConfig().ProducerDatas()[1]->Level(), 0) << "the asset keeps its level";
}

TEST_F(LocationDataManagerTests, UnknownProducerFailsAndChangesNothing)
{
    (void)Location().LocationFileData();
    (void)_writes.Take();
    cafe::test::SignalRecorder<SendProducerUpgradedSignal> upgrades(_project.Bus());
    EXPECT_THROW((void)Location().CanUpgradeIngredientProducer("Nobody"), engine::InvalidOperationError);
    EXPECT_THROW(Location().UpgradeIngredientProducerLevel("Nobody"), engine::InvalidOperationError);
    // Zero is meaningful only because the record was loaded and its creation write taken
    // beforehand.
    EXPECT_EQ(_writes.Take(), 0);
    EXPECT_TRUE(upgrades.Fired().empty());
}

TEST_F(LocationDataManagerTests, ResetWritesThreeTimesAndTheNextReadRecreates)
{
    Location().UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_EQ(_writes.Take(), 2) << "creation, then the upgrade";
    Profiles().ResetData();
    EXPECT_EQ(_writes.Take(), 3) << "a reset of a held location writes three times";
    EXPECT_EQ(LocationText(), "{\n  \"ID\": null,\n  \"ProducerDatas\": null\n}");

    const auto recreated = Location().LocationFileData();
    EXPECT_EQ(_writes.Take(), 1) << "the next read recreates the location with one write";
    // The same producer was raised to level 1 at the start of the test, so 0 here shows the old
    // record was not reused.
    EXPECT_EQ((*recreated->ProducerDatas())[1]->Level(), 0) << "every producer back at its authored level";
}

// A reset leaves nothing the service can go on using, so whichever operation comes next, a read,
// an upgrade or another reset, pays for the creation write again.
TEST_F(LocationDataManagerTests, ResetWithoutAHeldRecordLoadsItFirst)
{
    Profiles().ResetData();
    EXPECT_EQ(_writes.Take(), 4) << "the first read creates (1), then the reset writes 3";
    Profiles().ResetData();
    EXPECT_EQ(_writes.Take(), 4) << "a second reset recreates (1) and resets again (3)";
    Location().UpgradeIngredientProducerLevel("CakeStand");
    EXPECT_EQ(_writes.Take(), 2) << "an upgrade first after a reset recreates (1), then upgrades (1)";
}

} // namespace
