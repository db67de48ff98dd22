/*
 * Checks how the location save is loaded, mended, recreated and kept on disk. GetLocationData
 * reads locationData.json in a temporary folder and returns a new record each time; changing that
 * record writes the file again. A missing or incomplete file is replaced by a copy of the config,
 * a broken one is first moved aside, and a readable one with bad details is mended with a warning.
 * When the file cannot be read or moved aside, the load throws and the file stays untouched. Most
 * tests place a file, load it and then look at the record, the log and the folder.
 */
#include "game/Core/Game/Play/Location/LocationDataLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "support/FileWriteCounter.h"
#include "support/TempDataDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using namespace Core::Game::Play::Location;

// The order of the members matters: _writes is built from _dir's path, and _loader is made from
// _json and _config, so it is declared last and destroyed before them.
class LocationDataLoaderTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = engine::RecordFromJson<Data::LocationConfig>(
            engine::ParseJson(cafe::test::ReadFile(cafe::test::Fixture("location/LocationConfig.json"))));
        _loader = std::make_unique<LocationDataLoader>(_json, *_config);
    }
    // The step to fail is set through a static call and would outlast the test that set it.
    // Resetting it here also covers a test that stopped early on a failed assertion.
    void TearDown() override { engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None); }

    [[nodiscard]] std::string LocationText() const
    {
        return cafe::test::ReadFile(_dir.File("locationData.json"));
    }

    cafe::test::TempDataDir _dir;
    // Take gives the number of writes since the previous Take, so each check counts its own step
    // alone.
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
    // The file must hold exactly the dump of the returned record, so memory and disk agree from
    // the first load on.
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
    // The write that created the file was already taken above, so the 1 below is the upgrade's
    // own. Nobody calls a save: the change event leads to it.
    data->UpgradeIngredientProducerLevel("EspressoMachine");
    EXPECT_EQ(_writes.Take(), 1);
    // A new load makes a new record, so the level found there came from the file and not from the
    // object that was upgraded.
    auto reread = _loader->GetLocationData();
    EXPECT_EQ((*reread->ProducerDatas())[1]->Level(), 1) << "the upgraded level is saved";
}

// One saved text that parses to no usable location, or to nothing at all. Name becomes part of the
// test's name, where GoogleTest wants letters and digits and no duplicates.
struct Incomplete
{
    const char* Name;
    const char* Text;
};

class IncompleteLocationTests : public LocationDataLoaderTests,
                                public ::testing::WithParamInterface<Incomplete>
{
};

// Runs once for each case below. An incomplete file is treated like a missing one: the config's
// copy with its four producers is written once, and no error is logged.
TEST_P(IncompleteLocationTests, IsRecreatedFromTheConfigWithOneWrite)
{
    cafe::test::WriteFile(_dir.File("locationData.json"), GetParam().Text);
    // The capture has to exist before the load, whose messages it is there to collect.
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(_writes.Take(), 1);
    EXPECT_EQ(data->ID(), "TestCafe");
    ASSERT_NE(data->ProducerDatas(), nullptr);
    EXPECT_EQ(data->ProducerDatas()->size(), 4u);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "an incomplete record is not an error";
}

// A location needs both an ID and a list. NullId and NoId have a list but lack the ID, NoList has
// the ID but no list, AfterReset has neither, and Empty has no JSON at all.
INSTANTIATE_TEST_SUITE_P(Cases, IncompleteLocationTests,
                         ::testing::Values(Incomplete{"Empty", ""},
                                           Incomplete{"NullId", R"({"ID": null, "ProducerDatas": []})"},
                                           Incomplete{"AfterReset", R"({"ID": null, "ProducerDatas": null})"},
                                           Incomplete{"NoList", R"({"ID": "x", "ProducerDatas": null})"},
                                           Incomplete{"NoId", R"({"ProducerDatas": []})"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LocationDataLoaderTests, BrokenFileIsKeptAsideAndTheLocationRecreated)
{
    // The text is well-formed JSON, but Level is a string where a number belongs, so the failure
    // comes from reading the record and can name the path to the value.
    const std::string broken = R"({"ID": "Mine", "ProducerDatas": [{"ID": "A", "Level": "two"}]})";
    cafe::test::WriteFile(_dir.File("locationData.json"), broken);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(data->ID(), "TestCafe") << "the location starts again from the config";
    // The copy set aside must equal the old text exactly, so that nothing of the player's save is
    // lost when the location is recreated.
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("locationData.json.broken")), broken)
        << "the broken file is kept";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, _dir.File("locationData.json")));
    // The reason with its JSON path goes to the console in one line, while the log's error names
    // the file. The last check makes sure that the log does not repeat the path.
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("ProducerDatas[0].Level"), std::string::npos)
        << "the error names the JSON path of the bad value: " << console.Lines()[0];
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ProducerDatas[0].Level")) << "once is enough";
}

// A saved producer with three upgrade items (levels 0 to 2); id is JSON ("\"Milk\"" or "null").
std::string SavedProducer(const std::string& id, int level)
{
    // The three items are alike, so the prices read the same at each valid level, such as 10
    // stars.
    const std::string item = R"({"ProducingTiming": 1.0, "IngredientPrice": 1, "UpgradePriceStars": 10, )"
                             R"("UpgradePriceDiamonds": 1})";
    return R"({"ID": )" + id + R"(, "Type": 2, "UnlockLevel": 0, "Instant": false, "Level": )" +
           std::to_string(level) + R"(, "UpgradeItems": [)" + item + ", " + item + ", " + item + "]}";
}

TEST_F(LocationDataLoaderTests, ProducerLevelsOutsideTheirListAreBroughtIntoRange)
{
    // With three items the valid levels are 0 to 2: -1 becomes 0, 7 becomes 2, and 1 is left
    // alone.
    cafe::test::WriteFile(_dir.File("locationData.json"),
                          R"({"ID": "Mine", "ProducerDatas": [)" + SavedProducer("\"Low\"", -1) + ", " +
                              SavedProducer("\"High\"", 7) + ", " + SavedProducer("\"Kept\"", 1) + "]}");
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    // The count stays at three: nothing from the table is added to this location, which is saved
    // under another ID than the config's.
    ASSERT_EQ(data->ProducerDatas()->size(), 3u);
    EXPECT_EQ(data->ID(), "Mine") << "the saved location is kept";
    EXPECT_EQ((*data->ProducerDatas())[0]->Level(), 0) << "below the list: the first level";
    EXPECT_EQ((*data->ProducerDatas())[1]->Level(), 2) << "past the list: the last level";
    EXPECT_EQ((*data->ProducerDatas())[2]->Level(), 1) << "a level inside the list is kept";
    // The price is looked up by level, so a level left at -1 would have no item to read.
    EXPECT_EQ((*data->ProducerDatas())[0]->UpgradePriceStars(), 10) << "prices read at the mended level";
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    // One warning for each mended producer, in list order; the producer whose level was fine
    // causes none. Each names the file, the member and the index in the list.
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& warning : warnings)
    {
        EXPECT_NE(warning.find(_dir.File("locationData.json")), std::string::npos) << warning;
        EXPECT_NE(warning.find("\"Level\""), std::string::npos) << warning;
    }
    EXPECT_NE(warnings[0].find("\"ProducerDatas\"[0]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"ProducerDatas\"[1]"), std::string::npos) << warnings[1];
    // Levels out of range are mended in place, so the file does not count as broken and is not
    // moved aside.
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
}

// The authored table as a saved copy would hold it, for a test to edit.
engine::Json SavedCopyOf(const Data::LocationConfig& config)
{
    // Goes through the record type the loader itself returns, so the edited JSON has the same
    // members and layout as a real save.
    return engine::ToJson(Data::LocationFileData(config));
}

TEST_F(LocationDataLoaderTests, ASavedCopyGetsTheProducersOfTheTableItLacksAtTheirFirstLevel)
{
    // Taken before the table's cake stand is changed below, so the save has the levels as they
    // were authored. Its espresso level is then set to 2, to tell a kept level from a reset one.
    engine::Json saved = SavedCopyOf(*_config);
    saved["ProducerDatas"][1]["Level"] = 2;
    saved["ProducerDatas"].erase(2); // the cake stand, third of four
    cafe::test::WriteFile(_dir.File("locationData.json"), engine::DumpJson(saved));
    auto authoredCake = std::find_if(_config->ProducerDatas().begin(), _config->ProducerDatas().end(),
                                     [](const auto& producer) { return producer->ID() == "CakeStand"; });
    // Guards the dereference on the next line if the fixture table should lose its cake stand.
    ASSERT_NE(authoredCake, _config->ProducerDatas().end());
    (*authoredCake)->SetLevel(1); // a table whose level is not the first must not give it
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    std::vector<std::string> ids;
    for (const auto& producer : *data->ProducerDatas())
    {
        ids.push_back(producer->ID());
    }
    // The save held cups, espresso and croissants; the cake stand comes back between the last two,
    // at index 2, and not at the end of the list.
    EXPECT_EQ(ids, (std::vector<std::string>{"CupStack", "EspressoMachine", "CakeStand", "CroissantOven"}))
        << "added where the table has it";
    EXPECT_EQ((*data->ProducerDatas())[2]->Level(), 0) << "at its first level";
    EXPECT_EQ((*data->ProducerDatas())[1]->Level(), 2) << "the saved levels are kept";
    // The new producer starts at level 0 while the table's own stays at 1, so the loader worked on
    // a copy and not on the authored record.
    EXPECT_EQ((*authoredCake)->Level(), 1) << "the table itself is not changed";
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    // One producer was missing, so there is one warning, and it names both the file and the
    // producer.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(_dir.File("locationData.json")), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("\"CakeStand\""), std::string::npos) << warnings[0];
}

TEST_F(LocationDataLoaderTests, NegativeUpgradePricesAreTakenFromTheTable)
{
    engine::Json saved = SavedCopyOf(*_config);
    // Two items of the espresso machine each get one bad price. The table has 40 stars for item 1
    // and 5 diamonds for item 2, and those are the values expected back.
    saved["ProducerDatas"][1]["UpgradeItems"][1]["UpgradePriceStars"] = -1000;
    saved["ProducerDatas"][1]["UpgradeItems"][2]["UpgradePriceDiamonds"] = -5;
    saved["ProducerDatas"][1]["UpgradeItems"][2]["UpgradePriceStars"] = 81; // a saved price is kept
    cafe::test::WriteFile(_dir.File("locationData.json"), engine::DumpJson(saved));
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    const auto& items = *(*data->ProducerDatas())[1]->UpgradeItems();
    EXPECT_EQ(items[1].UpgradePriceStars(), 40);
    EXPECT_EQ(items[1].UpgradePriceDiamonds(), 3);
    // The table says 80 here. Keeping 81 shows that the negative price alone is replaced, not the
    // whole item.
    EXPECT_EQ(items[2].UpgradePriceStars(), 81);
    EXPECT_EQ(items[2].UpgradePriceDiamonds(), 5);
    EXPECT_FLOAT_EQ(items[1].ProducingTiming(), 2.5f) << "the rest of the item is kept";
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    // One warning for each bad price, in item order. The path gives both indexes, and the first
    // warning also quotes the rejected value, -1000.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"ProducerDatas\"[1].\"UpgradeItems\"[1]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("-1000"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"ProducerDatas\"[1].\"UpgradeItems\"[2]"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find(_dir.File("locationData.json")), std::string::npos) << warnings[1];
}

TEST_F(LocationDataLoaderTests, ANegativePriceWithoutOneInTheTableIsReported)
{
    // The renamed producer has no counterpart in the table to take a price from, so the negative
    // value stays and is reported instead.
    engine::Json saved = SavedCopyOf(*_config);
    saved["ProducerDatas"][0]["ID"] = "OldCups"; // not in the table, which then adds its own cups
    saved["ProducerDatas"][0]["Type"] = 5;
    saved["ProducerDatas"][0]["UpgradeItems"][0]["UpgradePriceDiamonds"] = -1;
    cafe::test::WriteFile(_dir.File("locationData.json"), engine::DumpJson(saved));
    engine::LogCapture log;
    auto data = _loader->GetLocationData();
    // Looked up by ID and not by index, because the table's own cups are added to the list as well
    // and may shift the positions.
    EXPECT_EQ(Data::FirstProducerWithId(data->ProducerDatas(), "OldCups").UpgradePriceDiamonds(), -1)
        << "left for the upgrade screen to refuse";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"OldCups\" has a negative upgrade price"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
}

TEST_F(LocationDataLoaderTests, ProducerWithNullIdIsSkippedAndTheOthersKeepTheirLevels)
{
    // The producer without an ID stands first on purpose: after it is dropped, Milk moves from
    // index 1 to 0 and must still carry its own level 2.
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
    // The index in the warning is the one in the saved file, where the dropped producer stood, and
    // not a position in the loaded list.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"ProducerDatas\"[0] has \"ID\": null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, _dir.File("locationData.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
}

TEST_F(LocationDataLoaderTests, DeeplyNestedFileIsKeptAsideAndTheLocationRecreated)
{
    // The brackets are balanced, so the text is rejected for its depth: 65000 levels against the
    // limit of 512 that the message names. The load must end in a report and a recreated location,
    // not in an exhausted stack.
    const std::string nested =
        R"({"ID": "Mine", "ProducerDatas": )" + std::string(65000, '[') + std::string(65000, ']') + "}";
    cafe::test::WriteFile(_dir.File("locationData.json"), nested);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto data = _loader->GetLocationData();
    EXPECT_EQ(data->ID(), "TestCafe");
    // The whole text is kept aside unchanged, as with other broken files.
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("locationData.json.broken")), nested);
    ASSERT_EQ(console.Lines().size(), 1u) << "the reason is reported once";
    EXPECT_NE(console.Lines()[0].find("limit of 512 levels"), std::string::npos) << console.Lines()[0];
}

TEST_F(LocationDataLoaderTests, FileThatCannotBeReadIsNeitherRecreatedNorMovedAside)
{
    // A directory in the file's place is something that exists but cannot be read as a file, and
    // it needs no change of permissions.
    std::filesystem::create_directory(_dir.File("locationData.json"));
    engine::ConsoleCapture console;
    // Not being able to read is kept apart from broken content: the save may still be good, so the
    // load throws and does not fall back to the config.
    EXPECT_THROW((void)_loader->GetLocationData(), Common::SaveFileAccessError);
    EXPECT_TRUE(std::filesystem::is_directory(_dir.File("locationData.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.broken")));
    EXPECT_EQ(_writes.Take(), 0) << "nothing may be saved over it";
}

TEST_F(LocationDataLoaderTests, BrokenFileThatCannotBeMovedAsideIsLeftAsItIs)
{
    const std::string broken = R"({"ID": "Mine", "ProducerDatas": [{"ID": "A", "Level": "two"}]})";
    cafe::test::WriteFile(_dir.File("locationData.json"), broken);
    // Makes the step that moves the file aside fail. The file itself is broken, so the load would
    // otherwise keep it under the .broken name and go on.
    engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::MoveAside);
    engine::ConsoleCapture console;
    // Without a copy set aside, this file is the sole remaining trace of the save. The load
    // therefore throws and returns no record whose later changes could overwrite it.
    EXPECT_THROW((void)_loader->GetLocationData(), Common::SaveFileAccessError);
    EXPECT_EQ(LocationText(), broken) << "the recreated location must not be written over it";
}

} // namespace
