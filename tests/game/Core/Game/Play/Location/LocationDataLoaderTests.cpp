#include "game/Core/Game/Play/Location/LocationDataLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "support/FileWriteCounter.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::Location;

class LocationDataLoaderTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = engine::RecordFromJson<Data::LocationConfig>(
            engine::ParseJson(cafe::test::ReadFile(cafe::test::Fixture("location/LocationConfig.json"))));
        _loader = std::make_unique<LocationDataLoader>(_json, *_config);
    }
    void TearDown() override { engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None); }

    [[nodiscard]] std::string LocationText() const
    {
        return cafe::test::ReadFile(_dir.File("locationData.json"));
    }

    cafe::test::TempDataDir _dir;
    cafe::test::FileWriteCounter _writes{_dir.Path(), "locationData.json"};
    Common::JsonDataManager _json;
    std::shared_ptr<Data::LocationConfig> _config;
    std::unique_ptr<LocationDataLoader> _loader;
};

TEST_F(LocationDataLoaderTests, NoFileCreatesTheCopyWithOneWriteAndAValidFileIsOnlyRead)
{
    auto first = _loader->GetLocationData();
    EXPECT_EQ(_writes.Take(), 1) << "the new copy is written once";
    EXPECT_EQ(first->ID(), "TestCafe");
    EXPECT_EQ(LocationText(), engine::DumpJson(engine::ToJson(*first)));

    auto second = _loader->GetLocationData();
    EXPECT_EQ(_writes.Take(), 0) << "reading a valid file writes nothing";
    EXPECT_NE(second, first) << "every load makes a new record";
    EXPECT_EQ(second->ProducerDatas()->size(), 4u);
}

TEST_F(LocationDataLoaderTests, ChangeEventWritesTheWholeFile)
{
    auto data = _loader->GetLocationData();
    (void)_writes.Take();
    data->UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_EQ(_writes.Take(), 1);
    auto reread = _loader->GetLocationData();
    EXPECT_EQ((*reread->ProducerDatas())[1]->Level(), 1) << "the upgraded level is saved";
}

struct Incomplete
{
    const char* Name;
    const char* Text;
};

class IncompleteLocationTests : public LocationDataLoaderTests,
                                public ::testing::WithParamInterface<Incomplete>
{
};

TEST_P(IncompleteLocationTests, IsRecreatedFromTheConfigWithOneWrite)
{
    cafe::test::WriteFile(_dir.File("locationData.json"), GetParam().Text);
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(_writes.Take(), 1);
    EXPECT_EQ(data->ID(), "TestCafe");
    ASSERT_NE(data->ProducerDatas(), nullptr);
    EXPECT_EQ(data->ProducerDatas()->size(), 4u);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "an incomplete record is not an error";
}

INSTANTIATE_TEST_SUITE_P(Cases, IncompleteLocationTests,
                         ::testing::Values(Incomplete{"Empty", ""},
                                           Incomplete{"NullId", R"({"ID": null, "ProducerDatas": []})"},
                                           Incomplete{"AfterReset", R"({"ID": null, "ProducerDatas": null})"},
                                           Incomplete{"NoList", R"({"ID": "x", "ProducerDatas": null})"},
                                           Incomplete{"NoId", R"({"ProducerDatas": []})"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LocationDataLoaderTests, BrokenFileIsKeptAsideAndTheLocationRecreated)
{
    const std::string broken = R"({"ID": "Mine", "ProducerDatas": [{"ID": "A", "Level": "two"}]})";
    cafe::test::WriteFile(_dir.File("locationData.json"), broken);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(data->ID(), "TestCafe") << "the location starts again from the config";
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("locationData.json.broken")), broken)
        << "the broken file is kept";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, _dir.File("locationData.json")));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("ProducerDatas[0].Level"), std::string::npos)
        << "the error names the JSON path of the bad value: " << console.Lines()[0];
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ProducerDatas[0].Level")) << "once is enough";
}

// A saved producer with three upgrade items (levels 0 to 2); id is JSON ("\"Milk\"" or "null").
std::string SavedProducer(const std::string& id, int level)
{
    const std::string item = R"({"ProducingTiming": 1.0, "IngredientPrice": 1, "UpgradePriceStars": 10, )"
                             R"("UpgradePriceDiamonds": 1})";
    return R"({"ID": )" + id + R"(, "Type": 2, "UnlockLevel": 0, "Instant": false, "Level": )" +
           std::to_string(level) + R"(, "UpgradeItems": [)" + item + ", " + item + ", " + item + "]}";
}

TEST_F(LocationDataLoaderTests, ProducerLevelsOutsideTheirListAreBroughtIntoRange)
{
    cafe::test::WriteFile(_dir.File("locationData.json"),
                          R"({"ID": "Mine", "ProducerDatas": [)" + SavedProducer("\"Low\"", -1) + ", " +
                              SavedProducer("\"High\"", 7) + ", " + SavedProducer("\"Kept\"", 1) + "]}");
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    ASSERT_EQ(data->ProducerDatas()->size(), 3u);
    EXPECT_EQ(data->ID(), "Mine") << "the saved location is kept";
    EXPECT_EQ((*data->ProducerDatas())[0]->Level(), 0) << "below the list: the first level";
    EXPECT_EQ((*data->ProducerDatas())[1]->Level(), 2) << "past the list: the last level";
    EXPECT_EQ((*data->ProducerDatas())[2]->Level(), 1) << "a level inside the list is kept";
    EXPECT_EQ((*data->ProducerDatas())[0]->UpgradePriceStars(), 10) << "prices read at the mended level";
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& warning : warnings)
    {
        EXPECT_NE(warning.find(_dir.File("locationData.json")), std::string::npos) << warning;
        EXPECT_NE(warning.find("\"Level\""), std::string::npos) << warning;
    }
    EXPECT_NE(warnings[0].find("\"ProducerDatas\"[0]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"ProducerDatas\"[1]"), std::string::npos) << warnings[1];
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
}

TEST_F(LocationDataLoaderTests, ProducerWithNullIdIsSkippedAndTheOthersKeepTheirLevels)
{
    cafe::test::WriteFile(_dir.File("locationData.json"), R"({"ID": "Mine", "ProducerDatas": [)" +
                                                              SavedProducer("null", 1) + ", " +
                                                              SavedProducer("\"Milk\"", 2) + "]}");
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(data->ID(), "Mine") << "the saved location is kept, not recreated";
    ASSERT_EQ(data->ProducerDatas()->size(), 1u);
    EXPECT_EQ((*data->ProducerDatas())[0]->ID(), "Milk");
    EXPECT_EQ((*data->ProducerDatas())[0]->Level(), 2) << "the saved upgrade level survives";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"ProducerDatas\"[0] has \"ID\": null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, _dir.File("locationData.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
}

TEST_F(LocationDataLoaderTests, DeeplyNestedFileIsKeptAsideAndTheLocationRecreated)
{
    const std::string nested =
        R"({"ID": "Mine", "ProducerDatas": )" + std::string(65000, '[') + std::string(65000, ']') + "}";
    cafe::test::WriteFile(_dir.File("locationData.json"), nested);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(data->ID(), "TestCafe");
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("locationData.json.broken")), nested);
    ASSERT_EQ(console.Lines().size(), 1u) << "the reason is reported once";
    EXPECT_NE(console.Lines()[0].find("limit of 512 levels"), std::string::npos) << console.Lines()[0];
}

TEST_F(LocationDataLoaderTests, FileThatCannotBeReadIsNeitherRecreatedNorMovedAside)
{
    std::filesystem::create_directory(_dir.File("locationData.json"));
    engine::ConsoleCapture console;
    EXPECT_THROW((void)_loader->GetLocationData(), Common::SaveFileAccessError);
    EXPECT_TRUE(std::filesystem::is_directory(_dir.File("locationData.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
    EXPECT_EQ(_writes.Take(), 0) << "nothing may be saved over it";
}

TEST_F(LocationDataLoaderTests, BrokenFileThatCannotBeMovedAsideIsLeftAsItIs)
{
    const std::string broken = R"({"ID": "Mine", "ProducerDatas": [{"ID": "A", "Level": "two"}]})";
    cafe::test::WriteFile(_dir.File("locationData.json"), broken);
    engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::MoveAside);
    engine::ConsoleCapture console;
    EXPECT_THROW((void)_loader->GetLocationData(), Common::SaveFileAccessError);
    EXPECT_EQ(LocationText(), broken) << "the recreated location must not be written over it";
}

} // namespace
