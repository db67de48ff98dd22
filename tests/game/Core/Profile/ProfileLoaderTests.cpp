/*
 * Runs app starts against a profile file in a temporary folder. Start makes a manager and a
 * loader; the loader reads the file, or makes a new profile, and hands it to the manager, which
 * saves it on each change and raises the level on a won LevelFinishSignal. Calling Start again
 * reads back what was saved. Text that cannot be used is moved to a .broken file and the game goes
 * on; values out of range are corrected with a warning; a file that cannot be read or moved aside
 * stops the start with a StartupError.
 */
#include "game/Core/Profile/ProfileLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Profile/TestData.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "support/FileWriteCounter.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace Core::Profile;

// The exact bytes of a new profile file.
const std::string NEW_PROFILE = cafe::test::ReadFile(cafe::test::Fixture("saves/newProfile.json"));

class ProfileLoaderTests : public ::testing::Test
{
protected:
    // The bus must know its signals before the first manager subscribes to one or a test fires
    // one.
    void SetUp() override { Core::Game::Installers::GameInstaller::DeclareSignals(_bus); }
    void TearDown() override
    {
        // The failing step is set for the whole process, so it is cleared here, where it also
        // happens after a failed test.
        engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None);
        for (auto& manager : _managers)
        {
            // After several starts the earlier managers were disposed by Start already, so Dispose
            // must bear a second call.
            manager->Dispose();
        }
    }

    // One app start: a loader with a new injected record hands the profile to the manager.
    // The previous start's manager stops listening, as it would at the end of its run.
    ProfileManager* Start(std::shared_ptr<PlayerData> injected = std::make_shared<PlayerData>())
    {
        // Without this the old manager would answer signals too and save its older record over the
        // same file.
        if (!_managers.empty())
        {
            _managers.back()->Dispose();
        }
        // Stored before the loader runs: when Initialize throws, the tests can still look at
        // _managers.back().
        _managers.push_back(std::make_unique<ProfileManager>(_json, _bus));
        ProfileLoader loader(std::move(injected), _json, *_managers.back());
        loader.Initialize();
        // The vector holds pointers, so a manager keeps its address when later starts make the
        // vector grow.
        return _managers.back().get();
    }

    [[nodiscard]] std::string ProfileText() const
    {
        return cafe::test::ReadFile(_dir.File("playerProfile.json"));
    }

    cafe::test::TempDataDir _dir;
    Common::JsonDataManager _json;
    engine::signals::SignalBus _bus;
    // Declared last and so destroyed first, while the JSON manager and the bus given to the
    // managers still exist.
    std::vector<std::unique_ptr<ProfileManager>> _managers;
};

TEST_F(ProfileLoaderTests, FirstStartWritesTheNewProfileAndSecondStartKeepsIt)
{
    auto first = Start();
    EXPECT_EQ(ProfileText(), NEW_PROFILE) << "the first start creates the file with the new-profile bytes";
    first->ProfileData()->SetStars(30);
    first->ProfileData()->SaveShownTutorial("UnlockMilkPlant");

    auto second = Start();
    EXPECT_EQ(second->ProfileData()->Stars(), 30);
    EXPECT_TRUE(second->ProfileData()->IsTutorialShown("UnlockMilkPlant"));
}

TEST_F(ProfileLoaderTests, EveryEffectiveChangeWritesOnceAndTheSameValueWritesNothing)
{
    // Made before Start, so the write of the start itself is counted; Take then clears the count
    // for the next step.
    cafe::test::FileWriteCounter writes(_dir.Path(), "playerProfile.json");
    auto manager = Start();
    EXPECT_EQ(writes.Take(), 1) << "every start writes the profile once";
    PlayerData& data = *manager->ProfileData();
    data.SetMusicVolume(1.0f);
    EXPECT_EQ(writes.Take(), 0) << "a setter to the held value writes nothing";
    data.SetMusicVolume(0.5f);
    EXPECT_EQ(writes.Take(), 1);
    data.SaveShownTutorial("A");
    data.SaveShownTutorial("A");
    EXPECT_EQ(writes.Take(), 2) << "each SaveShownTutorial writes, also for an ID already there";
}

TEST_F(ProfileLoaderTests, ResetGivesResetVolumesAndSetMaxLevelGivesFifteen)
{
    auto manager = Start();
    manager->ProfileData()->SetLevelIndex(3);
    manager->ProfileData()->SetDiamonds(8);
    manager->ResetData();
    // Reads the file again, which shows that the reset was saved and not just made in memory.
    auto reread = Start();
    EXPECT_FLOAT_EQ(reread->ProfileData()->SoundsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(reread->ProfileData()->MusicVolume(), 0.25f);
    EXPECT_EQ(reread->ProfileData()->Diamonds(), 0);
    reread->SetMaxLevel();
    EXPECT_EQ(Start()->ProfileData()->LevelIndex(), 15);
}

TEST_F(ProfileLoaderTests, WonLevelRaisesTheIndexPastTheLastLevelAndLostLevelLeavesIt)
{
    auto manager = Start();
    manager->ProfileData()->SetLevelIndex(15);
    _bus.TryFire(Core::Signals::LevelFinishSignal(true, 2));
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 16)
        << "a win raises the saved index by one, with no limit";
    _bus.TryFire(Core::Signals::LevelFinishSignal(false, 2));
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 16) << "a loss leaves it";
    EXPECT_EQ(Start()->ProfileData()->LevelIndex(), 16) << "the raised index is saved";
}

TEST_F(ProfileLoaderTests, TestRecordChoosesTheTestFile)
{
    auto manager = Start(std::make_shared<TestData>());
    // The loaded profile must still be a TestData, since the type decides the file path and so
    // where later changes are saved.
    EXPECT_NE(dynamic_cast<TestData*>(manager->ProfileData().get()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(_dir.File("testProfile.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("playerProfile.json")));
}

TEST_F(ProfileLoaderTests, MissingMembersKeepNewProfileValues)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), R"({"LevelIndex": 4, "Stars": 12})");
    auto manager = Start();
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 4);
    EXPECT_FLOAT_EQ(manager->ProfileData()->MusicVolume(), 1.0f);
    EXPECT_TRUE(manager->ProfileData()->ShownTutorials()->empty());
}

// One text that cannot be loaded as a profile. Name becomes part of the test's name, so it should
// hold just letters and digits.
struct BrokenProfile
{
    const char* Name;
    const char* Text;
};

// Joins the fixture's helpers with a parameter, so one test body runs for each broken text.
class BrokenProfileTests : public ProfileLoaderTests, public ::testing::WithParamInterface<BrokenProfile>
{
};

TEST_P(BrokenProfileTests, BrokenFileIsKeptAsideAndTheGameStartsWithANewProfile)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), GetParam().Text);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    auto manager = Start();
    ASSERT_NE(manager->ProfileData(), nullptr) << "the manager must receive a profile";
    EXPECT_EQ(ProfileText(), NEW_PROFILE) << "the game goes on with a new profile";
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json.broken")), GetParam().Text)
        << "the broken file must be kept aside, not overwritten";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, _dir.File("playerProfile.json")))
        << "the error should name the broken file";
    // The reason is written once, on the console, and not repeated in the log.
    const std::string prefix = "[JsonDataManager] cannot load " + _dir.File("playerProfile.json") + ": ";
    ASSERT_EQ(console.Lines().size(), 1u);
    // rfind with position 0 tests whether the line starts with the prefix.
    ASSERT_EQ(console.Lines()[0].rfind(prefix, 0), 0u) << console.Lines()[0];
    // What follows the prefix is the bare reason, and the log must not hold it.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, console.Lines()[0].substr(prefix.size())))
        << "the reason is printed twice";
}

// The texts fail at different points: the first is cut off, the next two parse but have the wrong
// kind of value, and 4294967296 is 2^32, which would become 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenProfileTests,
                         ::testing::Values(BrokenProfile{"NotJson", "{\"Stars\": 5,"},
                                           BrokenProfile{"WrongType", "{\"Stars\": \"five\"}"},
                                           BrokenProfile{"NotAnObject", "[1, 2]"},
                                           BrokenProfile{"Overflow", "{\"Diamonds\": 4294967296}"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProfileLoaderTests, EmptyFileGivesANewProfileWithoutError)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), "");
    engine::LogCapture log;
    EXPECT_NE(Start()->ProfileData(), nullptr);
    EXPECT_EQ(ProfileText(), NEW_PROFILE);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "an empty file holds nothing to keep";
}

TEST_F(ProfileLoaderTests, WonLevelAtTheLargestIndexStaysThere)
{
    // One more would overflow a signed int, which is undefined in C++.
    constexpr int LARGEST = std::numeric_limits<int>::max();
    cafe::test::WriteFile(_dir.File("playerProfile.json"),
                          "{\"LevelIndex\": " + std::to_string(LARGEST) + "}");
    auto manager = Start();
    engine::LogCapture log;
    _bus.TryFire(Core::Signals::LevelFinishSignal(true, 2));
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), LARGEST) << "a win must not wrap the index around";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "largest")) << "the refused raise should be logged";
    EXPECT_EQ(Start()->ProfileData()->LevelIndex(), LARGEST);
}

TEST_F(ProfileLoaderTests, NegativeLevelIndexIsBroughtToZeroAndTheRestIsKept)
{
    // One value is out of range among good ones, so a loader that threw the whole file away would
    // lose the stars and the tutorial.
    cafe::test::WriteFile(_dir.File("playerProfile.json"),
                          R"({"SoundsVolume": 0.5, "LevelIndex": -3, "Stars": 12, "ShownTutorials": ["A"]})");
    engine::LogCapture log;
    auto manager = Start();
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 0);
    EXPECT_EQ(manager->ProfileData()->Stars(), 12) << "the rest of the progress is kept";
    EXPECT_FLOAT_EQ(manager->ProfileData()->SoundsVolume(), 0.5f);
    EXPECT_TRUE(manager->ProfileData()->IsTutorialShown("A"));
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(_dir.File("playerProfile.json")), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("LevelIndex"), std::string::npos) << warnings[0];
    EXPECT_FALSE(std::filesystem::exists(_dir.File("playerProfile.json.broken"))) << "the file is not broken";
    // The start wrote the corrected value itself. The comma ends the number, so a longer one
    // starting with 0 does not match.
    EXPECT_NE(ProfileText().find("\"LevelIndex\": 0,"), std::string::npos) << ProfileText();
}

// One saved number outside its range and the value expected in its place. Member serves as JSON
// key, as selector in Read and as test name, so it must be spelled as in the file.
struct OutOfRangeValue
{
    const char* Member;
    // Kept as text, because it is put into the JSON as it stands and looked for in the warning.
    const char* Saved;
    // The value read back through the record, as a float for both kinds of member.
    float Used;
};

// gtest finds this by its name and argument type and prints the case with it, instead of the raw
// bytes of the struct.
void PrintTo(const OutOfRangeValue& value, std::ostream* out) { *out << value.Member << " " << value.Saved; }

class OutOfRangeValueTests : public ProfileLoaderTests, public ::testing::WithParamInterface<OutOfRangeValue>
{
protected:
    // A name other than the first three falls through to the music volume, so a new member needs
    // its own branch.
    static float Read(const PlayerData& data, const std::string& member)
    {
        if (member == "Stars")
        {
            return static_cast<float>(data.Stars());
        }
        if (member == "Diamonds")
        {
            return static_cast<float>(data.Diamonds());
        }
        return member == "SoundsVolume" ? data.SoundsVolume() : data.MusicVolume();
    }
};

TEST_P(OutOfRangeValueTests, IsBroughtIntoRangeWithAWarningNamingFileAndMember)
{
    const OutOfRangeValue& value = GetParam();
    cafe::test::WriteFile(_dir.File("playerProfile.json"),
                          std::string(R"({"LevelIndex": 4, ")") + value.Member + "\": " + value.Saved + "}");
    engine::LogCapture log;
    auto manager = Start();
    EXPECT_FLOAT_EQ(Read(*manager->ProfileData(), value.Member), value.Used);
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 4) << "the rest of the progress is kept";
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(_dir.File("playerProfile.json")), std::string::npos) << warnings[0];
    // For the first case the warning must hold "Stars" -500: the name in quotes and the number as
    // it was saved.
    EXPECT_NE(warnings[0].find(std::string("\"") + value.Member + "\" " + value.Saved), std::string::npos)
        << warnings[0];
    EXPECT_FLOAT_EQ(Read(*Start()->ProfileData(), value.Member), value.Used) << "the value used is saved";
}

// Balances have 0 as their lower end and volumes run from 0 to 1, so 7.5 comes down to 1 and the
// negative values come up to 0.
INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeValueTests,
                         ::testing::Values(OutOfRangeValue{"Stars", "-500", 0.0f},
                                           OutOfRangeValue{"Diamonds", "-50", 0.0f},
                                           OutOfRangeValue{"SoundsVolume", "-5", 0.0f},
                                           OutOfRangeValue{"MusicVolume", "7.5", 1.0f}),
                         [](const auto& info) { return std::string(info.param.Member); });

TEST_F(ProfileLoaderTests, BalancesAndVolumesAtTheEndsOfTheirRangesLoadWithoutAWarning)
{
    // Both ends belong to the range, so 0 and 1 are good volumes; 2147483647 is the largest 32-bit
    // int.
    cafe::test::WriteFile(_dir.File("playerProfile.json"),
                          R"({"SoundsVolume": 0, "MusicVolume": 1, "Stars": 0, "Diamonds": 2147483647})");
    engine::LogCapture log;
    auto manager = Start();
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
    EXPECT_EQ(manager->ProfileData()->Diamonds(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(manager->ProfileData()->MusicVolume(), 1.0f);
}

TEST_F(ProfileLoaderTests, DeeplyNestedProfileIsKeptAsideLikeAnyBrokenOne)
{
    // About 65,000 nested arrays: writing the error's excerpt of it used to run the stack out.
    const std::string nested = std::string(65000, '[') + std::string(65000, ']');
    // The brackets match, so the syntax is fine and the depth, far above 512, is what must be
    // reported.
    cafe::test::WriteFile(_dir.File("playerProfile.json"), nested);
    engine::LogCapture log;
    engine::ConsoleCapture console;
    EXPECT_NE(Start()->ProfileData(), nullptr);
    EXPECT_EQ(ProfileText(), NEW_PROFILE);
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json.broken")), nested);
    ASSERT_EQ(console.Lines().size(), 1u) << "the reason is reported once";
    EXPECT_NE(console.Lines()[0].find("limit of 512 levels"), std::string::npos)
        << "the message should name the nesting limit: " << console.Lines()[0];
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, _dir.File("playerProfile.json.broken")));
}

TEST_F(ProfileLoaderTests, ProfileThatCannotBeReadStopsTheStartAndIsLeftAsItIs)
{
    // The superuser may read any file, so the unreadable profile is a folder in its place,
    // which no one can read as a file.
    std::filesystem::create_directory(_dir.File("playerProfile.json"));
    // Fills the folder, so that a loader which deleted or replaced it would be found out by the
    // lost file.
    cafe::test::WriteFile(_dir.File("playerProfile.json/keep"), "progress");
    engine::ConsoleCapture console;
    try
    {
        (void)Start();
        FAIL() << "a profile that cannot be read must stop the start";
    }
    catch (const engine::StartupError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find(_dir.File("playerProfile.json")), std::string::npos) << message;
        EXPECT_NE(message.find("Is a directory"), std::string::npos) << "the reason is named: " << message;
    }
    EXPECT_EQ(_managers.back()->ProfileData(), nullptr) << "no new profile may be handed on";
    EXPECT_EQ(cafe::test::ReadFile(_dir.File("playerProfile.json/keep")), "progress");
    EXPECT_FALSE(std::filesystem::exists(_dir.File("playerProfile.json.broken"))) << "it is not moved aside";
}

TEST_F(ProfileLoaderTests, BrokenProfileThatCannotBeMovedAsideStopsTheStartAndIsKept)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), "{\"Stars\": 5,");
    // Makes just the step that moves the file aside fail; TearDown clears the setting.
    engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::MoveAside);
    engine::ConsoleCapture console;
    try
    {
        (void)Start();
        FAIL() << "a broken profile that cannot be moved aside must stop the start";
    }
    catch (const engine::StartupError& error)
    {
        EXPECT_NE(std::string(error.what()).find(_dir.File("playerProfile.json")), std::string::npos)
            << error.what();
    }
    // With no copy put aside, writing a new profile here would destroy the old text, so the start
    // has to stop before it saves.
    EXPECT_EQ(ProfileText(), "{\"Stars\": 5,")
        << "the only copy of the player's data must not be overwritten";
    EXPECT_EQ(_managers.back()->ProfileData(), nullptr);
}

} // namespace
