/*
 * Checks how profile records travel to disk and back, and what callers see when that fails: loads
 * throw an error naming the file, while saves answer false and write one line to the console. Each
 * test works in a data folder of its own, which the manager finds through the process-wide data
 * path, so no folder is passed to it. Console output is captured wherever a report, or the lack of
 * one, is part of the promise. The fault tests at the end make one step of a save fail through a
 * process-wide switch, which has to be turned off again before other tests run.
 */
#include "game/Common/JsonDataManager.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Core/Profile/PlayerData.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Common::JsonDataManager;
using Core::Profile::PlayerData;

// The exact bytes of a new profile file.
const std::string NEW_PROFILE = cafe::test::ReadFile(cafe::test::Fixture("saves/newProfile.json"));

class JsonDataManagerTests : public ::testing::Test
{
protected:
    // The failing step is static state, so it is cleared here as well: an assertion that ends a
    // test early would otherwise leave later saves failing.
    void TearDown() override { engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None); }

    // Declared before the manager, so the folder is set up first and is removed last. The
    // manager's constructor already looks into the data folder.
    cafe::test::TempDataDir _dir;
    JsonDataManager _manager;
};

// Compares bytes and not values, so a change in member order, spacing or a default shows up even
// if the file would still load.
TEST_F(JsonDataManagerTests, NewProfileIsWrittenWithExactBytes)
{
    PlayerData data;
    EXPECT_TRUE(_manager.SaveData("/playerProfile.json", data));
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json")), NEW_PROFILE);
}

TEST_F(JsonDataManagerTests, SavedRecordReadsBackWithSameValues)
{
    PlayerData data;
    data.SetSoundsVolume(0.3f);
    data.SetStars(120);
    data.SaveShownTutorial("AssemblingCoffeeIntro");
    ASSERT_TRUE(_manager.SaveData("/playerProfile.json", data));
    auto read = _manager.LoadData<PlayerData>("/playerProfile.json");
    ASSERT_NE(read, nullptr);
    // The volume passes through decimal text, so it is compared with GoogleTest's tolerance of
    // four units in the last place.
    EXPECT_FLOAT_EQ(read->SoundsVolume(), 0.3f);
    EXPECT_EQ(read->Stars(), 120);
    EXPECT_EQ(*read->ShownTutorials(), std::vector<std::string>{"AssemblingCoffeeIntro"});
}

// Covers two cases with one file: the first load finds nothing and creates it, the second finds it
// with no content. Both answer null without an exception, which is how a caller tells "no record
// yet" from a broken one.
TEST_F(JsonDataManagerTests, MissingFileIsCreatedEmptyAndReadsAsNoRecord)
{
    engine::ConsoleCapture console;
    EXPECT_EQ(_manager.LoadData<PlayerData>("/none.json"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(_dir.File("none.json"))) << "LoadData leaves an empty file behind";
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("none.json")), "");
    EXPECT_EQ(_manager.LoadData<PlayerData>("/none.json"), nullptr) << "an empty file is no record";
    EXPECT_TRUE(console.Lines().empty()) << "an empty file is not an error";
}

TEST_F(JsonDataManagerTests, TextThatIsNotTheRecordIsReportedAndThrown)
{
    cafe::test::WriteFile(_dir.File("bad.json"), R"({"Stars": "many"})");
    engine::ConsoleCapture console;
    try
    {
        (void)_manager.LoadData<PlayerData>("/bad.json");
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "reading a profile with a text balance should fail";
    }
    catch (const engine::JsonError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find(_dir.File("bad.json")), std::string::npos) << message;
        // The fault is given as a path from the root of the document, so "$.Stars" is the member
        // Stars of the top object.
        EXPECT_NE(message.find("$.Stars"), std::string::npos) << message;
    }
    ASSERT_EQ(console.Lines().size(), 1u) << "the error should be written to the console";
    EXPECT_NE(console.Lines()[0].find("bad.json"), std::string::npos);
}

// The save does not create parent folders, and the failure comes back as an answer, not an
// exception, so callers have to look at the result.
TEST_F(JsonDataManagerTests, SaveIntoMissingDirectoryAnswersFalseOnTheConsole)
{
    engine::ConsoleCapture console;
    EXPECT_FALSE(_manager.SaveData("/no/dir/profile.json", PlayerData()));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("profile.json"), std::string::npos);
}

TEST_F(JsonDataManagerTests, TextThatCannotBeWrittenFailsTheSaveAndKeepsTheOldFile)
{
    PlayerData data;
    ASSERT_TRUE(_manager.SaveData("/playerProfile.json", data));
    // The bytes FF and FE occur nowhere in valid UTF-8, so the record cannot be turned into JSON
    // text. The first save is there to give the test an old file that must come through untouched.
    data.SaveShownTutorial("\xff\xfe");
    engine::ConsoleCapture console;
    EXPECT_FALSE(_manager.SaveData("/playerProfile.json", data))
        << "a text that is not UTF-8 cannot be saved";
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json")), NEW_PROFILE);
}

// The folder and the name are joined as they stand: with a folder "/tmp/a", "x.json" becomes
// "/tmp/ax.json", beside the folder and not in it. That is why the paths passed to LoadData and
// SaveData begin with a slash.
TEST_F(JsonDataManagerTests, RelativePathIsAppendedWithoutSeparator)
{
    EXPECT_EQ(JsonDataManager::FullPath("x.json"), _dir.Path() + "x.json");
    EXPECT_EQ(JsonDataManager::FullPath("/x.json"), _dir.Path() + "/x.json");
}

TEST_F(JsonDataManagerTests, FileThatCannotBeReadFailsAsAnAccessErrorNamingIt)
{
    // A folder in the file's place cannot be read, not even by the superuser.
    std::filesystem::create_directory(_dir.File("playerProfile.json"));
    engine::ConsoleCapture console;
    try
    {
        (void)_manager.LoadData<PlayerData>("/playerProfile.json");
        FAIL() << "a folder is not a profile";
    }
    catch (const Common::SaveFileAccessError& error)
    {
        // The error type sets a file that could not be read apart from one whose text is wrong;
        // the system's own reason must be part of the message.
        const std::string message = error.what();
        EXPECT_NE(message.find(_dir.File("playerProfile.json")), std::string::npos) << message;
        EXPECT_NE(message.find("Is a directory"), std::string::npos) << message;
    }
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(JsonDataManagerTests, StaleTemporaryFilesAreRemovedWhenTheStoreStarts)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), NEW_PROFILE);
    cafe::test::WriteFile(_dir.File("playerProfile.json.tmp"), "{\"Stars\": 9");
    cafe::test::WriteFile(_dir.File("locationData.json.tmp"), "");
    cafe::test::WriteFile(_dir.File("notes.tmp"), "not ours");
    // A link with a temporary file's name goes too, itself and not what it leads to.
    cafe::test::WriteFile(_dir.File("outside"), "theirs");
    std::filesystem::create_symlink(_dir.File("outside"), _dir.File("settings.json.tmp"));
    engine::ConsoleCapture console;
    // A second manager is needed because the fixture's own was made before these files existed,
    // and the clearing happens in the constructor.
    const JsonDataManager started;
    EXPECT_FALSE(std::filesystem::exists(_dir.File("playerProfile.json.tmp")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("locationData.json.tmp")));
    // Asks about the link itself; exists would follow it to its target.
    EXPECT_FALSE(std::filesystem::is_symlink(_dir.File("settings.json.tmp")));
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("outside")), "theirs");
    EXPECT_TRUE(std::filesystem::exists(_dir.File("notes.tmp"))) << "only the store's own temporary files go";
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json")), NEW_PROFILE) << "the save files stay";
    // The three are the two leftover files and the link; the unrelated notes.tmp adds no line.
    EXPECT_EQ(console.Lines().size(), 3u) << "each removal is reported";
}

TEST_F(JsonDataManagerTests, TenMegabyteProfileLoadsWellUnderASecond)
{
    std::string text = "{\"Stars\": 31";
    // Each turn adds about 22 bytes, so some 450,000 members the profile does not know follow the
    // one it does. The loader has to pass over all of them and still keep Stars at 31.
    for (int i = 0; text.size() < 10'000'000; ++i)
    {
        text += ",\n  \"Unknown" + std::to_string(i) + "\": 0";
    }
    text += "\n}";
    cafe::test::WriteFile(_dir.File("playerProfile.json"), text);
    // The text is built and written before the clock starts, so only the load is timed. A steady
    // clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const auto read = _manager.LoadData<PlayerData>("/playerProfile.json");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Stars(), 31);
    EXPECT_LT(seconds, 1.0) << "loading 10 MB took " << seconds << " s";
}

// Whatever step of a save fails, the file holds a whole profile, the old or the new one.
class JsonDataManagerFaultTests : public JsonDataManagerTests,
                                  public ::testing::WithParamInterface<engine::AtomicFile::Step>
{
};

// Saves a profile with 0 stars, then tries to replace it with one of 99 while the chosen step
// fails. What can be read afterwards depends on whether the rename had already happened.
TEST_P(JsonDataManagerFaultTests, InterruptedSaveNeverLeavesAnEmptyFile)
{
    PlayerData data;
    ASSERT_TRUE(_manager.SaveData("/playerProfile.json", data));
    data.SetStars(99);
    engine::AtomicFile::FailStepForTesting(GetParam());
    engine::ConsoleCapture console;
    EXPECT_FALSE(_manager.SaveData("/playerProfile.json", data)) << "a failed save answers false";
    // Turned off before the file is read back, so the load runs without a fault.
    engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None);
    EXPECT_EQ(console.Lines().size(), 1u) << "the failure should be written to the console";

    auto read = _manager.LoadData<PlayerData>("/playerProfile.json");
    ASSERT_NE(read, nullptr) << "the file must still hold a profile";
    EXPECT_TRUE(read->Stars() == 0 || read->Stars() == 99);
    // Syncing the directory comes after the rename, so in that case the new file may already be in
    // place, and 99 can be read although the save answered false. For the write, sync and rename
    // steps the old bytes must remain.
    if (GetParam() != engine::AtomicFile::Step::DirectorySync)
    {
        EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json")), NEW_PROFILE)
            << "a save that failed before the rename leaves the old bytes";
    }
}

// A new step in AtomicFile has to be added here by hand to be tested. None is left out because it
// stands for no fault, and the test expects the save to fail.
INSTANTIATE_TEST_SUITE_P(EveryStep, JsonDataManagerFaultTests,
                         ::testing::Values(engine::AtomicFile::Step::Write, engine::AtomicFile::Step::Sync,
                                           engine::AtomicFile::Step::Rename,
                                           engine::AtomicFile::Step::DirectorySync),
                         support::StepName());

} // namespace
