/*
 * Checks the records that describe a location's producers. A producer derives its prices and
 * timings from its level, which is an index into its upgrade items. A location file record is a
 * deep copy of the authored config: upgrades and setters act on the copy and raise OnSet, while
 * the config stays as it was. The last test fixes the JSON form, including the difference between
 * a member that is missing and one that is null.
 */
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"

#include "engine/core/Exceptions.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::Location::Data;
using Core::Game::Play::Configs::IngredientType;

// The level is the zero-based index of the current item, so with three items the last level is 2.
// ID and type are the same for every producer made here, which lets a test build two with an equal
// ID.
IngredientProducerData Producer(int level, std::vector<IngredientProducerDataUpgradeItem> items)
{
    return IngredientProducerData("Espresso", IngredientType::Espresso, 0, false, level, std::move(items));
}

// Each item holds producing timing, ingredient price, upgrade price in stars and upgrade price in
// diamonds. The values differ from item to item, so reading the wrong index shows up in a test.
const std::vector<IngredientProducerDataUpgradeItem> THREE_ITEMS = {
    {3.0f, 5, 20, 2}, {2.5f, 6, 40, 3}, {2.0f, 7, 80, 5}};

TEST(IngredientProducerDataTests, LastLevelReadsLastItemAndNextValuesAreMinusOne)
{
    // Level 2 reads the item {2.0, 7, 80, 5}. There is no item 3, and both Next values report that
    // with -1 and do not throw.
    const auto producer = Producer(2, THREE_ITEMS);
    EXPECT_EQ(producer.NextProducingTiming(), -1.0f);
    EXPECT_EQ(producer.NextPrice(), -1.0f);
    EXPECT_EQ(producer.CurrentPrice(), 7);
    EXPECT_FLOAT_EQ(producer.CurrentProducingTiming(), 2.0f);
    EXPECT_EQ(producer.UpgradePriceStars(), 80);
    EXPECT_EQ(producer.UpgradePriceDiamonds(), 5);
}

TEST(IngredientProducerDataTests, NextPriceIsTheNextItemsPriceAsAFloat)
{
    const auto producer = Producer(1, THREE_ITEMS);
    // The value check alone would also pass for an int 7, so the type is fixed at compile time.
    static_assert(std::is_same_v<decltype(producer.NextPrice()), float>, "NextPrice is a float");
    EXPECT_EQ(producer.NextPrice(), 7.0f);
    EXPECT_FLOAT_EQ(producer.NextProducingTiming(), 2.0f);
    EXPECT_EQ(producer.CurrentPrice(), 6);
}

TEST(IngredientProducerDataTests, SingleItemIsAtItsLastLevelFromTheStart)
{
    // With one item, index 0 is both the first and the last, so there is no next value even at
    // level 0.
    const auto producer = Producer(0, {{1.0f, 2, 3, 4}});
    EXPECT_EQ(producer.NextProducingTiming(), -1.0f);
    EXPECT_EQ(producer.NextPrice(), -1.0f);
}

TEST(IngredientProducerDataTests, CopyIsDeepAndKeepsTheLevel)
{
    const auto source = Producer(1, THREE_ITEMS);
    IngredientProducerData copy(source);
    EXPECT_EQ(copy.Level(), 1);
    EXPECT_EQ(copy.ID(), "Espresso");
    // The list may be absent, so this must hold before it is dereferenced below.
    ASSERT_TRUE(copy.UpgradeItems());
    // Compares addresses, not contents: a copy that shared the list would give the same address
    // twice.
    EXPECT_NE(&(*copy.UpgradeItems())[0], &(*source.UpgradeItems())[0]) << "the copy has its own items";
    copy.SetLevel(2);
    EXPECT_EQ(source.Level(), 1);
}

// Reads the config from its JSON fixture anew for each test, so one test's changes do not reach
// the next. _raised counts the OnSet events in the tests that subscribe to it.
class LocationFileDataTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = engine::RecordFromJson<LocationConfig>(
            engine::ParseJson(cafe::test::ReadFile(cafe::test::Fixture("location/LocationConfig.json"))));
    }

    std::shared_ptr<LocationConfig> _config;
    int _raised = 0;
};

TEST_F(LocationFileDataTests, CopyOfTheConfigSharesNothingAndRaisesNothing)
{
    LocationFileData data(*_config);
    EXPECT_EQ(data.ID(), "TestCafe");
    ASSERT_EQ(data.ProducerDatas()->size(), _config->ProducerDatas().size());
    for (std::size_t i = 0; i < data.ProducerDatas()->size(); ++i)
    {
        // Compares the pointers, so it fails if the copy holds the config's own record, even
        // though the contents are equal.
        EXPECT_NE((*data.ProducerDatas())[i], _config->ProducerDatas()[i]) << "a new record per producer";
        EXPECT_EQ((*data.ProducerDatas())[i]->ID(), _config->ProducerDatas()[i]->ID()) << "in the same order";
    }
    // Subscribed once the copy is complete, so the count below belongs to the upgrade alone.
    data.OnSet.Add([this] { ++_raised; });
    data.UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_EQ(_raised, 1) << "the upgrade of the copy raises its event once";
    EXPECT_EQ((*data.ProducerDatas())[1]->Level(), 1) << "the copy goes up";
    EXPECT_EQ(_config->ProducerDatas()[1]->Level(), 0) << "the asset keeps its authored level";
}

TEST_F(LocationFileDataTests, SetRaisesOnlyOnEffectiveChange)
{
    LocationFileData data(*_config);
    data.OnSet.Add([this] { ++_raised; });
    data.SetID(std::string("TestCafe"));
    // Hands back the same shared list, which is no change because lists are compared by pointer.
    // The new list further down holds the very same producers and still counts as a change.
    data.SetProducerDatas(data.ProducerDatas());
    EXPECT_EQ(_raised, 0) << "the same text and the very same list raise nothing";
    data.SetProducerDatas(std::make_shared<ProducerList>(*data.ProducerDatas()));
    EXPECT_EQ(_raised, 1) << "another list with equal content raises once";
    // The first call goes from "TestCafe" to absent and raises the count from 1 to 2; the second
    // finds it absent already.
    data.SetID(std::nullopt);
    data.SetID(std::nullopt);
    EXPECT_EQ(_raised, 2) << "absent to absent raises nothing";
}

TEST_F(LocationFileDataTests, UpgradeRaisesOnceAndChangesOnlyTheFirstMatch)
{
    // Two separate records with one ID, so it can be seen which of them an upgrade reaches.
    auto list = std::make_shared<ProducerList>();
    list->push_back(std::make_shared<IngredientProducerData>(Producer(0, THREE_ITEMS)));
    list->push_back(std::make_shared<IngredientProducerData>(Producer(0, THREE_ITEMS)));
    LocationFileData data;
    data.SetProducerDatas(list);
    data.UpgradeIngredientProducerLevel("Espresso");
    EXPECT_EQ((*list)[0]->Level(), 1) << "without a subscriber the level still changes";
    data.OnSet.Add([this] { ++_raised; });
    // The first producer goes from 1 to 2 here, its last level. That sets up the failing upgrade
    // below, which must throw before it changes the level or raises the event.
    data.UpgradeIngredientProducerLevel("Espresso");
    EXPECT_EQ(_raised, 1);
    EXPECT_EQ((*list)[0]->Level(), 2);
    EXPECT_EQ((*list)[1]->Level(), 0) << "only the first producer with the ID goes up";
    EXPECT_THROW(data.UpgradeIngredientProducerLevel("Nobody"), engine::InvalidOperationError);
    EXPECT_EQ(_raised, 1) << "a failed upgrade raises nothing";
    EXPECT_THROW(data.UpgradeIngredientProducerLevel("Espresso"), engine::InvalidOperationError)
        << "level 2 is the last of three";
    EXPECT_EQ((*list)[0]->Level(), 2) << "no level past the list, which every price read would fail on";
    EXPECT_EQ(_raised, 1);
}

TEST_F(LocationFileDataTests, FileFormatAndAbsentMembers)
{
    LocationFileData data(*_config);
    const std::string text = engine::DumpJson(engine::ToJson(data));
    // Compared as a prefix of the dump, so names, order, indentation and the numeric form of Type
    // are all part of the expected file format.
    const std::string head = R"({
  "ID": "TestCafe",
  "ProducerDatas": [
    {
      "ID": "CupStack",
      "Type": 0,
      "UnlockLevel": 0,
      "Instant": true,
      "Level": 0,
      "UpgradeItems": [)";
    EXPECT_EQ(text.substr(0, head.size()), head) << "members in declaration order";
    // A timing of zero is expected as 0.0, while the prices are written as whole numbers.
    EXPECT_NE(text.find(R"("UpgradeItems": [
        {
          "ProducingTiming": 0.0,
          "IngredientPrice": 1,
          "UpgradePriceStars": 10,
          "UpgradePriceDiamonds": 1
        }
      ])"),
              std::string::npos)
        << text;

    // Absent members are written as null and not left out, so a record that was reset can be told
    // from one whose members are missing.
    data.Reset();
    EXPECT_EQ(engine::DumpJson(engine::ToJson(data)), "{\n  \"ID\": null,\n  \"ProducerDatas\": null\n}");

    LocationFileData withoutList;
    engine::FromJson(engine::ParseJson(R"({"ID": "x"})"), withoutList);
    ASSERT_NE(withoutList.ProducerDatas(), nullptr) << "a missing list keeps the empty list";
    EXPECT_TRUE(withoutList.ProducerDatas()->empty());
    LocationFileData nullList;
    engine::FromJson(engine::ParseJson(R"({"ID": "x", "ProducerDatas": null})"), nullList);
    EXPECT_EQ(nullList.ProducerDatas(), nullptr) << "an explicit null leaves the list absent";
    IngredientProducerData noItems;
    engine::FromJson(engine::ParseJson(R"({"ID": "p"})"), noItems);
    EXPECT_FALSE(noItems.UpgradeItems()) << "a producer without UpgradeItems has no list";
}

} // namespace
