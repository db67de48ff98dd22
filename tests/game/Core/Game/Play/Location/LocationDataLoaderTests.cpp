#include "game/Core/Game/Play/Location/LocationDataLoader.h"

#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "support/FileWriteCounter.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::Location;

class LocationDataLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = engine::RecordFromJson<Data::LocationConfig>(
            engine::ParseJson(cafe::test::ReadFile(cafe::test::Fixture("location/LocationConfig.json"))));
        _loader = std::make_unique<LocationDataLoader>(_json, *_config);
    }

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

TEST_F(LocationDataLoaderTest, NoFileCreatesTheCopyWithOneWriteAndAValidFileIsOnlyRead)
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

TEST_F(LocationDataLoaderTest, ChangeEventWritesTheWholeFile)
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

class IncompleteLocationTest : public LocationDataLoaderTest, public ::testing::WithParamInterface<Incomplete>
{
};

TEST_P(IncompleteLocationTest, IsRecreatedFromTheConfigWithOneWrite)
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

INSTANTIATE_TEST_SUITE_P(Cases, IncompleteLocationTest,
                         ::testing::Values(Incomplete{"Empty", ""},
                                           Incomplete{"NullId", R"({"ID": null, "ProducerDatas": []})"},
                                           Incomplete{"AfterReset", R"({"ID": null, "ProducerDatas": null})"},
                                           Incomplete{"NoList", R"({"ID": "x", "ProducerDatas": null})"},
                                           Incomplete{"NoId", R"({"ProducerDatas": []})"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LocationDataLoaderTest, BrokenFileIsKeptAsideAndTheLocationRecreated)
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

} // namespace
