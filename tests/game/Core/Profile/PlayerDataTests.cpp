#include "game/Core/Profile/PlayerData.h"

#include "engine/json/JsonRecord.h"
#include "game/Core/Profile/TestData.h"

#include <gtest/gtest.h>

namespace
{

using Core::Profile::PlayerData;

struct Counter
{
    int Raised = 0;
    void Hit() { ++Raised; }
};

TEST(PlayerDataTests, SettingTheSameValueRaisesNothing)
{
    PlayerData data;
    Counter counter;
    data.OnSet.Add(&counter, &Counter::Hit);
    data.SetSoundsVolume(1.0f);
    data.SetMusicVolume(1.0f);
    data.SetLevelIndex(0);
    data.SetStars(0);
    data.SetDiamonds(0);
    data.SetShownTutorials(data.ShownTutorials());
    EXPECT_EQ(counter.Raised, 0) << "no setter to the held value may raise OnSet";

    data.SetStars(5);
    data.SetShownTutorials(std::make_shared<PlayerData::TutorialList>());
    EXPECT_EQ(counter.Raised, 2) << "a new value, and another list even with equal content, raise once each";
}

TEST(PlayerDataTests, ResetGivesResetVolumesAndRaisesPerEffectiveChange)
{
    PlayerData data;
    data.SetLevelIndex(4);
    data.SetStars(10);
    data.SaveShownTutorial("A");
    Counter counter;
    data.OnSet.Add(&counter, &Counter::Hit);
    data.Reset();
    EXPECT_FLOAT_EQ(data.SoundsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(data.MusicVolume(), 0.25f);
    EXPECT_EQ(data.LevelIndex(), 0);
    EXPECT_EQ(data.Stars(), 0);
    EXPECT_TRUE(data.ShownTutorials()->empty());
    EXPECT_EQ(counter.Raised, 5) << "level, stars, two volumes and the new list changed; diamonds did not";

    counter.Raised = 0;
    data.Reset();
    EXPECT_EQ(counter.Raised, 1) << "a second reset still sets a new list";
}

TEST(PlayerDataTests, SaveShownTutorialAppendsEvenWhenAlreadyShown)
{
    PlayerData data;
    Counter counter;
    data.OnSet.Add(&counter, &Counter::Hit);
    data.SaveShownTutorial("UnlockCake");
    data.SaveShownTutorial("UnlockCake");
    EXPECT_EQ(*data.ShownTutorials(), (std::vector<std::string>{"UnlockCake", "UnlockCake"}));
    EXPECT_EQ(counter.Raised, 2);
    EXPECT_TRUE(data.IsTutorialShown("UnlockCake"));
    EXPECT_FALSE(data.IsTutorialShown("unlockcake")) << "IDs compare case-sensitively";
}

TEST(PlayerDataTests, MissingMembersKeepNewProfileValues)
{
    PlayerData data;
    engine::FromJson(engine::ParseJson(R"({"Stars": 7, "Unknown": 1})"), data);
    EXPECT_EQ(data.Stars(), 7);
    EXPECT_FLOAT_EQ(data.SoundsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(data.MusicVolume(), 1.0f);
    ASSERT_NE(data.ShownTutorials(), nullptr) << "a file without ShownTutorials keeps the new empty list";
    EXPECT_TRUE(data.ShownTutorials()->empty());
}

TEST(PlayerDataTests, NullTutorialListNeitherCrashesNorLosesTheNextTutorial)
{
    PlayerData data;
    engine::FromJson(engine::ParseJson(R"({"ShownTutorials": null})"), data);
    EXPECT_FALSE(data.IsTutorialShown("A"));
    data.SaveShownTutorial("A");
    EXPECT_TRUE(data.IsTutorialShown("A"));
}

TEST(PlayerDataTests, TestDataUsesItsOwnFile)
{
    EXPECT_EQ(PlayerData().SavingsFilePath(), "/playerProfile.json");
    EXPECT_EQ(Core::Profile::TestData().SavingsFilePath(), "/testProfile.json");
}

} // namespace
