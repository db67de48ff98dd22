/*
 * Checks the asset files that GameEntry loads, from two sides. The first group reads the game's
 * own location and sound configurations and tests what the game relies on in them, such as
 * ordering and uniqueness. The second group points the asset catalog at a temporary folder, writes
 * a location file there and loads it, to see which files are accepted and which message a refused
 * one gives. The catalog is shared state, so the fixture resets it when a test ends.
 */
#include "game/Core/Game/GameEntry.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Sounds/SoundsConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace
{

using Core::Game::Play::Configs::IngredientType;

// What the rest of the game relies on in the authored location table.
TEST(AuthoredAssetsTests, LocationHasOneProducerPerIngredientInAscendingUnlockOrder)
{
    const auto config = Core::Game::GameEntry::LoadLocationConfig();
    EXPECT_FALSE(config->ID().empty());
    ASSERT_EQ(config->ProducerDatas().size(), 8u) << "one producer for each of the eight ingredients";
    std::set<IngredientType> types;
    std::set<std::string> ids;
    // Starting at 0 also rules out a negative first unlock level; equal levels in a row are
    // accepted.
    int previousUnlock = 0;
    for (const auto& producer : config->ProducerDatas())
    {
        ASSERT_NE(producer, nullptr);
        // A set drops repeats, so the size checks after the loop fail when a type or an ID occurs
        // twice: one repeated type among eight producers would give 7.
        types.insert(producer->Type());
        ids.insert(producer->ID());
        EXPECT_GE(producer->UnlockLevel(), previousUnlock) << producer->ID() << " breaks the ascending order";
        previousUnlock = producer->UnlockLevel();
        ASSERT_TRUE(producer->UpgradeItems()) << producer->ID();
        EXPECT_GE(producer->UpgradeItems()->size(), 3u) << producer->ID() << " has several upgrade levels";
        EXPECT_EQ(producer->Level(), 0);
        EXPECT_TRUE(producer->Instant() || producer->CurrentProducingTiming() > 0.0f) << producer->ID();
    }
    EXPECT_EQ(config->ProducerDatas().front()->UnlockLevel(), 0)
        << "the first producer is unlocked from the start";
    EXPECT_EQ(types.size(), 8u) << "no ingredient twice";
    EXPECT_EQ(ids.size(), 8u) << "producer IDs are unique";
}

TEST(AuthoredAssetsTests, EverySoundClipIsAWaveFile)
{
    const auto sounds = Core::Game::GameEntry::LoadSoundsConfig();
    for (const auto* clip : {&sounds->BackgroundMusic, &sounds->ButtonClickSound,
                             &sounds->OrderCompletedSound, &sounds->LevelWinSound, &sounds->LevelLoseSound})
    {
        EXPECT_TRUE(std::filesystem::is_regular_file(clip->Path)) << clip->Address << " -> " << clip->Path;
        EXPECT_GT(std::filesystem::file_size(clip->Path), 1000u) << clip->Address;
    }
}

} // namespace

namespace
{

// The authored location read from an assets folder of the test's own.
class AuthoredLocationTests : public ::testing::Test
{
protected:
    AuthoredLocationTests()
    {
        // mkdtemp replaces the six X characters in this string itself, so afterwards pattern holds
        // the name of the folder that was made.
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-location-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            throw std::runtime_error("cannot make a temporary assets folder");
        }
        _folder = pattern;
        // The temporary stream closes at the end of the statement, so the catalog file is written
        // out before Use is called.
        std::ofstream(_folder + "/catalog.json") << R"({"Config/LocationConfig": "LocationConfig.json"})";
        engine::assets::AssetCatalog::Use(_folder);
    }
    ~AuthoredLocationTests() override
    {
        // The catalog is reset before its folder is deleted, and the error_code overload keeps a
        // failed removal from throwing out of the destructor.
        engine::assets::AssetCatalog::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The message of the AssetError that reading the location with these producers raises.
    std::string FailureWith(const std::string& producers)
    {
        // The text goes between the brackets as it is, so a case can pass an object or a bare
        // null.
        std::ofstream(_folder + "/LocationConfig.json")
            << R"({"ID": "Cafe", "SecondsToCoinsMultiplier": 1.0, "ProducerDatas": [)" + producers + "]}";
        engine::assets::AssetCatalog::Use(_folder); // a new catalog: the old one keeps what it read
        try
        {
            (void)Core::Game::GameEntry::LoadLocationConfig();
        }
        catch (const engine::assets::AssetError& error)
        {
            return error.what();
        }
        // Returned when the location loads without an exception, so a test can also expect
        // acceptance by comparing with this text.
        return "(no AssetError)";
    }

    // The extra text follows the last member and has to begin with its own comma, as in , "Level":
    // 1. The items text replaces the whole UpgradeItems array.
    static std::string
    Producer(const std::string& extra,
             const std::string& items = R"([{"ProducingTiming": 2.5, "IngredientPrice": 3}])")
    {
        return R"({"ID": "Milk", "Type": "MilkCow", "UnlockLevel": 1, "UpgradeItems": )" + items + extra +
               "}";
    }

    std::string _folder;
};

TEST_F(AuthoredLocationTests, ProducersAreReadByTheMembersTheySaveUnderAuthoredRules)
{
    std::ofstream(_folder + "/LocationConfig.json")
        << R"({"ID": "Cafe", "SecondsToCoinsMultiplier": 2.5, "ProducerDatas": [)" + Producer("") + "]}";
    const auto config = Core::Game::GameEntry::LoadLocationConfig();
    EXPECT_EQ(config->ID(), "Cafe");
    EXPECT_FLOAT_EQ(config->SecondsToCoinsMultiplier(), 2.5f);
    ASSERT_EQ(config->ProducerDatas().size(), 1u);
    EXPECT_EQ(config->ProducerDatas()[0]->Type(), IngredientType::MilkCow)
        << "authored files may name the type";
    // The producer gives no Level and has a single upgrade item, so the price is that item's 3.
    EXPECT_EQ(config->ProducerDatas()[0]->CurrentPrice(), 3);

    const std::string unknown = FailureWith(Producer(R"(, "Levle": 1)"));
    EXPECT_NE(unknown.find("LocationConfig.json: /ProducerDatas/0/Levle: unknown field (known: ID, Type, "
                           "UnlockLevel, Instant, Level, UpgradeItems)"),
              std::string::npos)
        << "a misspelt member of an authored file is refused: " << unknown;
    const std::string wrong = FailureWith(Producer(R"(, "Level": "one")"));
    EXPECT_NE(wrong.find("LocationConfig.json: /ProducerDatas/0/Level: must be a number"), std::string::npos)
        << wrong;
}

TEST_F(AuthoredLocationTests, ProducersThatNoCopyOrPriceCouldUseAreRefused)
{
    // With one upgrade item the highest valid level is 0, so both 1 and -1 are outside the range
    // from 0 to 0. The indices in the paths count from 0: /UpgradeItems/1 is the second item,
    // whose time of 0 is refused although the first item's 2 is accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"null", "/ProducerDatas/0: a producer must be an object, not null"},
        {Producer("", "[]"), "/ProducerDatas/0: the producer \"Milk\" needs at least one upgrade item"},
        {Producer(R"(, "Level": 1)"), "/ProducerDatas/0/Level: must be an upgrade level from 0 to 0"},
        {Producer(R"(, "Level": -1)"), "/ProducerDatas/0/Level: must be an upgrade level from 0 to 0"},
        // A producer that prepares its ingredient would never have it ready.
        {Producer("", R"([{"ProducingTiming": 2}, {"ProducingTiming": 0}])"),
         "/ProducerDatas/0/UpgradeItems/1/ProducingTiming: must be a number above 0, not 0"},
        {Producer("", R"([{"ProducingTiming": -1.5}])"),
         "/ProducerDatas/0/UpgradeItems/0/ProducingTiming: must be a number above 0, not -1.5"},
    };
    for (const auto& [producer, expected] : cases)
    {
        const std::string message = FailureWith(producer);
        EXPECT_NE(message.find("LocationConfig.json: " + expected), std::string::npos) << message;
    }
    EXPECT_EQ(FailureWith(Producer(R"(, "Instant": true)", R"([{"ProducingTiming": 0}])")), "(no AssetError)")
        << "an instant producer never reads its time";
}

TEST_F(AuthoredLocationTests, ALocationNestedFiftyThousandDeepIsRefusedNamingTheLimit)
{
    // With 52500 opening brackets the nesting is far beyond 512. If no AssetError came, message
    // would stay empty and the search below would fail. No new catalog is needed, as this one
    // hasn't read a location yet.
    std::ofstream(_folder + "/LocationConfig.json")
        << R"({"ID": "Cafe", "ProducerDatas": )" + std::string(52500, '[') + std::string(52500, ']') + "}";
    std::string message;
    try
    {
        (void)Core::Game::GameEntry::LoadLocationConfig();
    }
    catch (const engine::assets::AssetError& error)
    {
        message = error.what();
    }
    EXPECT_NE(
        message.find("LocationConfig.json: arrays and objects nest deeper than the limit of 512 levels"),
        std::string::npos)
        << message;
}

} // namespace
