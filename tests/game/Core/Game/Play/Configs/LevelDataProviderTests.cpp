/*
 * Checks which level is played for a given saved profile, and which level tables are refused on
 * reading. LevelDataProvider combines a LevelConfig with the profile's saved index: it works the
 * index out at each read, limits it to the last level and hands out the config's own records. The
 * fixture tests use a started project, because wins and losses travel over its signal bus to the
 * profile. The LevelConfigTests need no project; they pass JSON text to ReadLevels and compare the
 * message of the AssetError it throws.
 */
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::Configs;

// The file argument is just the name that error messages carry; nothing is opened under it, since
// the content comes in as text. Text that is not valid JSON fails in the parser with nlohmann's
// own exception, not with an AssetError.
LevelConfig ReadLevels(const std::string& text, const std::string& file = "ThreeLevels.json")
{
    LevelConfig config;
    engine::assets::ReadContext context(file);
    engine::assets::ReadValue(nlohmann::json::parse(text), config, context);
    return config;
}

class LevelDataProviderTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _project.Start();
        _config = ReadLevels(cafe::test::ReadFile(cafe::test::Fixture("levels/ThreeLevels.json")));
    }

    [[nodiscard]] Core::Profile::ProfileManager& Profiles()
    {
        return _project.Resolve<Core::Profile::ProfileManager>();
    }

    cafe::test::GameProject _project;
    // Read anew for each test. The tests compare addresses with the records in this table, so it
    // must not be replaced while a provider built on it is in use.
    LevelConfig _config;
};

TEST_F(LevelDataProviderTests, LevelIndexIsLimitedToTheLastLevel)
{
    LevelDataProvider provider(_config, Profiles());
    // Pairs of saved and expected index. With three levels the last index is 2, so 0 and 2 pass
    // unchanged while 7 and 15 both come out as 2.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {7, 2}, {15, 2}};
    for (const auto& [saved, expected] : cases)
    {
        Profiles().ProfileData()->SetLevelIndex(saved);
        EXPECT_EQ(provider.LevelIndex(), expected) << "saved index " << saved;
        EXPECT_EQ(&provider.LevelData(), _config.LevelDatas()[static_cast<std::size_t>(expected)].get());
    }
}

TEST_F(LevelDataProviderTests, FollowsAWonLevelAtOnce)
{
    // The same provider is kept through all the signals below; a provider that stored its index
    // when built would go on answering 0.
    LevelDataProvider provider(_config, Profiles());
    ASSERT_EQ(provider.LevelIndex(), 0);
    // The win goes through the signal that the profile service answers, as in a level.
    _project.Bus().TryFire(Core::Signals::LevelFinishSignal(true, provider.LevelIndex()));
    EXPECT_EQ(provider.LevelIndex(), 1) << "the next level, read at once from the raised saved index";
    EXPECT_FLOAT_EQ(provider.LevelData().LevelTimer(), 75.0f);
    _project.Bus().TryFire(Core::Signals::LevelFinishSignal(false, provider.LevelIndex()));
    EXPECT_EQ(provider.LevelIndex(), 1) << "a loss plays the same level again";
    Profiles().ProfileData()->SetLevelIndex(2);
    _project.Bus().TryFire(Core::Signals::LevelFinishSignal(true, provider.LevelIndex()));
    // The saved index is not limited: the win on level 2 raises it to 3, one past the end, and the
    // provider brings it back to 2 on reading.
    EXPECT_EQ(Profiles().ProfileData()->LevelIndex(), 3);
    EXPECT_EQ(provider.LevelIndex(), 2) << "after a win on the last level it stays at the last index";
}

TEST_F(LevelDataProviderTests, NoLevelsGiveMinusOneAndLevelDataFails)
{
    const LevelConfig empty = ReadLevels(R"({"_levelDatas": []})");
    LevelDataProvider provider(empty, Profiles());
    // The last index of an empty table is 0 - 1 = -1, which is below the saved 0 and so wins. A
    // caller has to expect -1 here, as LevelData throws for it.
    EXPECT_EQ(provider.LevelIndex(), -1);
    EXPECT_THROW((void)provider.LevelData(), engine::ArgumentOutOfRangeError);
}

TEST_F(LevelDataProviderTests, AuthoredLevelsReadWithNamedIngredientsAndSharedOrders)
{
    const LevelData& second = *_config.LevelDatas()[1];
    ASSERT_EQ(second.Orders().size(), 1u);
    EXPECT_EQ(*second.Orders()[0]->Ingredients,
              (std::vector<IngredientType>{IngredientType::Cup, IngredientType::Espresso,
                                           IngredientType::MilkCow}));
    // The authored list itself: the provider's level hands out the very list and records that
    // the config read, so a reward written into an order is seen by every other reader.
    Profiles().ProfileData()->SetLevelIndex(1);
    const LevelDataProvider provider(_config, Profiles());
    const auto& handedOut = provider.LevelData().Orders();
    EXPECT_EQ(&handedOut, &second.Orders()) << "not a copy of the list";
    ASSERT_EQ(handedOut.size(), 1u);
    const OrderDataItem* record = handedOut[0].get();
    EXPECT_EQ(record, second.Orders()[0].get()) << "not a copy of the record";
    // The list is const, but the records its pointers lead to are not, so this write changes
    // _config itself. SetUp reads a new table for the next test, so the 42 does not carry over.
    handedOut[0]->RewardAmount = 42;
    EXPECT_EQ(provider.LevelData().Orders()[0]->RewardAmount, 42);
    EXPECT_NE(&provider.LevelData().Orders(), &_config.LevelDatas()[0]->Orders()) << "each level has its own";
    EXPECT_TRUE(_config.LevelDatas()[0]->GuestViewTemplates()[0].Empty()) << "null is no reference";
}

TEST_F(LevelDataProviderTests, GuestsSpawnRateIsDrawnAnewInsideItsBounds)
{
    // A fixed seed makes the draws below the same on each run, so the test cannot fail now and
    // then by chance.
    engine::Random::InitState(7);
    EXPECT_FLOAT_EQ(_config.LevelDatas()[0]->GuestsSpawnRate(), 3.0f) << "equal bounds give that value";
    const LevelData& second = *_config.LevelDatas()[1];
    bool differed = false;
    const float first = second.GuestsSpawnRate();
    for (int i = 0; i < 20; ++i)
    {
        const float rate = second.GuestsSpawnRate();
        EXPECT_GE(rate, 1.0f);
        EXPECT_LE(rate, 5.0f);
        // One draw that differs from the first is enough; equal neighbours are allowed.
        differed = differed || rate != first;
    }
    EXPECT_TRUE(differed) << "reads draw anew";
}

// This level has no level time either, which is also a reason for refusal, yet the message must
// name Tea: the unknown ingredient has to be reported ahead of the missing time.
TEST(LevelConfigTests, BrokenLevelNamesTheFileAndPath)
{
    try
    {
        (void)ReadLevels(R"({"_levelDatas": [{"_ordersData": {"Orders": [{"Ingredients": ["Tea"]}]}}]})",
                         "Levels.json");
        FAIL() << "an unknown ingredient should be refused";
    }
    catch (const engine::assets::AssetError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("Levels.json"), std::string::npos) << message;
        EXPECT_NE(message.find("Tea"), std::string::npos) << message;
    }
}

// Level 0 passes because its list has one entry, even though that entry is null; only the empty
// list of level 1 is refused. Both have a time of 60, so the time cannot be the cause. The index
// in the message counts from 0.
TEST(LevelConfigTests, ALevelWithoutGuestViewTemplatesIsRefusedWithItsIndex)
{
    try
    {
        (void)ReadLevels(
            R"({"_levelDatas": [{"_viewsData": {"GuestViewTemplates": [null]}, "_levelTimer": 60},
                                             {"_viewsData": {"GuestViewTemplates": []}, "_levelTimer": 60}]})",
            "Levels.json");
        FAIL() << "a level without guest view templates should be refused";
    }
    catch (const engine::assets::AssetError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("Levels.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/_levelDatas/1/_viewsData/GuestViewTemplates"), std::string::npos) << message;
        EXPECT_NE(message.find("level 1 has no guest view templates"), std::string::npos) << message;
    }
}

// Authored values with which a level could not be played are refused when the table is read,
// with the file and the member.
TEST(LevelConfigTests, ValuesThatCannotWorkAreRefusedNamingTheFileAndMember)
{
    // Members of a level without the enclosing braces, so that each case can append its own time.
    // The last case appends none, and the absent time is reported as 0.
    const std::string ok =
        R"("_viewsData": {"GuestViewTemplates": [null]}, "_ordersData": {"Orders": [{"Ingredients": ["Cup", "Espresso"]}]})";
    const std::pair<std::string, std::string> cases[] = {
        {ok + R"(, "_levelTimer": 0)",
         "/_levelDatas/1/_levelTimer: level 1 needs a level time above 0 seconds, not 0"},
        {ok + R"(, "_levelTimer": -30)",
         "/_levelDatas/1/_levelTimer: level 1 needs a level time above 0 seconds, not -30"},
        {ok, "/_levelDatas/1/_levelTimer: level 1 needs a level time above 0 seconds, not 0"},
    };
    for (const auto& [level, expected] : cases)
    {
        try
        {
            (void)ReadLevels(R"({"_levelDatas": [{)" + ok + R"(, "_levelTimer": 60}, {)" + level + "}]}",
                             "Levels.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "should be refused: " << level;
        }
        catch (const engine::assets::AssetError& error)
        {
            EXPECT_NE(std::string(error.what()).find("Levels.json: " + expected), std::string::npos)
                << error.what();
        }
    }
}

TEST(LevelConfigTests, AnOrderOfAnIngredientThatNoProducerMakesIsRefused)
{
    // Reading accepts these orders, because the table does not know the producers; that check is a
    // separate call which gets the list of what the location can make.
    const LevelConfig config = ReadLevels(R"({"_levelDatas": [
        {"_viewsData": {"GuestViewTemplates": [null]}, "_levelTimer": 60,
         "_ordersData": {"Orders": [{"Ingredients": ["Cup", "Espresso"]}, {"Ingredients": ["Croissant"]}]}}]})",
                                          "Levels.json");
    using Core::Game::Play::Configs::IngredientType;
    engine::assets::ReadContext context("Levels.json");
    EXPECT_NO_THROW(config.ValidateOrdersAgainst(
        {IngredientType::Croissant, IngredientType::Espresso, IngredientType::Cup}, context));
    try
    {
        // Espresso is left out. In order 0 the Cup at position 0 has a producer and the Espresso
        // at position 1 has none, which gives the path Orders/0/Ingredients/1 expected below.
        config.ValidateOrdersAgainst({IngredientType::Cup, IngredientType::Croissant}, context);
        ADD_FAILURE() << "the espresso has no producer";
    }
    catch (const engine::assets::AssetError& error)
    {
        EXPECT_NE(std::string(error.what())
                      .find("Levels.json: /_levelDatas/0/_ordersData/Orders/0/Ingredients/1: level 0 orders "
                            "Espresso, which no producer of the location makes"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
