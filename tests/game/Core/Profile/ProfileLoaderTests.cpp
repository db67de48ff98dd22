#include "game/Core/Profile/ProfileLoader.h"

#include "engine/core/Log.h"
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

namespace
{

using namespace Core::Profile;

// The exact bytes of a new profile file.
const std::string NEW_PROFILE = cafe::test::ReadFile(cafe::test::Fixture("saves/newProfile.json"));

class ProfileLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { Core::Game::Installers::GameInstaller::DeclareSignals(_bus); }
    void TearDown() override
    {
        for (auto& manager : _managers)
        {
            manager->Dispose();
        }
    }

    // One app start: a loader with a new injected record hands the profile to the manager.
    // The previous start's manager stops listening, as it would at the end of its run.
    ProfileManager* Start(std::shared_ptr<PlayerData> injected = std::make_shared<PlayerData>())
    {
        if (!_managers.empty())
        {
            _managers.back()->Dispose();
        }
        _managers.push_back(std::make_unique<ProfileManager>(_json, _bus));
        ProfileLoader loader(std::move(injected), _json, *_managers.back());
        loader.Initialize();
        return _managers.back().get();
    }

    [[nodiscard]] std::string ProfileText() const
    {
        return cafe::test::ReadFile(_dir.File("playerProfile.json"));
    }

    cafe::test::TempDataDir _dir;
    Common::JsonDataManager _json;
    engine::signals::SignalBus _bus;
    std::vector<std::unique_ptr<ProfileManager>> _managers;
};

TEST_F(ProfileLoaderTest, FirstStartWritesTheNewProfileAndSecondStartKeepsIt)
{
    auto first = Start();
    EXPECT_EQ(ProfileText(), NEW_PROFILE) << "the first start creates the file with the new-profile bytes";
    first->ProfileData()->SetStars(30);
    first->ProfileData()->SaveShownTutorial("UnlockMilkPlant");

    auto second = Start();
    EXPECT_EQ(second->ProfileData()->Stars(), 30);
    EXPECT_TRUE(second->ProfileData()->IsTutorialShown("UnlockMilkPlant"));
}

TEST_F(ProfileLoaderTest, EveryEffectiveChangeWritesOnceAndTheSameValueWritesNothing)
{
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

TEST_F(ProfileLoaderTest, ResetGivesResetVolumesAndSetMaxLevelGivesFifteen)
{
    auto manager = Start();
    manager->ProfileData()->SetLevelIndex(3);
    manager->ProfileData()->SetDiamonds(8);
    manager->ResetData();
    auto reread = Start();
    EXPECT_FLOAT_EQ(reread->ProfileData()->SoundsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(reread->ProfileData()->MusicVolume(), 0.25f);
    EXPECT_EQ(reread->ProfileData()->Diamonds(), 0);
    reread->SetMaxLevel();
    EXPECT_EQ(Start()->ProfileData()->LevelIndex(), 15);
}

TEST_F(ProfileLoaderTest, WonLevelRaisesTheIndexPastTheLastLevelAndLostLevelLeavesIt)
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

TEST_F(ProfileLoaderTest, TestRecordChoosesTheTestFile)
{
    auto manager = Start(std::make_shared<TestData>());
    EXPECT_NE(dynamic_cast<TestData*>(manager->ProfileData().get()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(_dir.File("testProfile.json")));
    EXPECT_FALSE(std::filesystem::exists(_dir.File("playerProfile.json")));
}

TEST_F(ProfileLoaderTest, MissingMembersKeepNewProfileValues)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), R"({"LevelIndex": 4, "Stars": 12})");
    auto manager = Start();
    EXPECT_EQ(manager->ProfileData()->LevelIndex(), 4);
    EXPECT_FLOAT_EQ(manager->ProfileData()->MusicVolume(), 1.0f);
    EXPECT_TRUE(manager->ProfileData()->ShownTutorials()->empty());
}

struct BrokenProfile
{
    const char* Name;
    const char* Text;
};

class BrokenProfileTest : public ProfileLoaderTest, public ::testing::WithParamInterface<BrokenProfile>
{
};

TEST_P(BrokenProfileTest, BrokenFileIsKeptAsideAndTheGameStartsWithANewProfile)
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
    ASSERT_EQ(console.Lines()[0].rfind(prefix, 0), 0u) << console.Lines()[0];
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, console.Lines()[0].substr(prefix.size())))
        << "the reason is printed twice";
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenProfileTest,
                         ::testing::Values(BrokenProfile{"NotJson", "{\"Stars\": 5,"},
                                           BrokenProfile{"WrongType", "{\"Stars\": \"five\"}"},
                                           BrokenProfile{"NotAnObject", "[1, 2]"},
                                           BrokenProfile{"Overflow", "{\"Diamonds\": 4294967296}"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProfileLoaderTest, EmptyFileGivesANewProfileWithoutError)
{
    cafe::test::WriteFile(_dir.File("playerProfile.json"), "");
    engine::LogCapture log;
    EXPECT_NE(Start()->ProfileData(), nullptr);
    EXPECT_EQ(ProfileText(), NEW_PROFILE);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "an empty file holds nothing to keep";
}

} // namespace
