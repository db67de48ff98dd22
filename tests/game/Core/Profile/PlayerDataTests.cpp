/*
 * Checks the player's record on its own, without files: when its setters raise OnSet, what a reset
 * leaves, and how the record is read from and written to JSON. A setter raises once when the held
 * value changes and not at all otherwise. Reading changes the members the text holds and keeps the
 * new-profile values of the rest. The tests at the end fix the written bytes and the list of
 * credited purchases, which has its own rules for writing and reset.
 */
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
    // These are the values a new record holds, so none of the calls is a change.
    data.SetSoundsVolume(1.0f);
    data.SetMusicVolume(1.0f);
    data.SetLevelIndex(0);
    data.SetStars(0);
    data.SetDiamonds(0);
    data.SetShownTutorials(data.ShownTutorials());
    EXPECT_EQ(counter.Raised, 0) << "no setter to the held value may raise OnSet";

    data.SetStars(5);
    // Lists are compared by pointer: this new list is as empty as the old one and still counts as
    // a change.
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
    // A reset gives 0.3 and 0.25, not the 1.0 with which a new record starts.
    EXPECT_FLOAT_EQ(data.SoundsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(data.MusicVolume(), 0.25f);
    EXPECT_EQ(data.LevelIndex(), 0);
    EXPECT_EQ(data.Stars(), 0);
    EXPECT_TRUE(data.ShownTutorials()->empty());
    EXPECT_EQ(counter.Raised, 5) << "level, stars, two volumes and the new list changed; diamonds did not";

    counter.Raised = 0;
    data.Reset();
    // The values are equal by now, but the reset makes a new list object, so one raise remains.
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
    // An explicit null is not the same as a missing member: it may take the list away, so both
    // methods have to cope without one.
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

namespace
{

// The profile as the game writes it: indented, members in their order.
std::string Written(const PlayerData& data) { return engine::DumpJson(engine::ToJson(data)); }

// The credited purchases are written only while there are any: a profile written outside that
// short window has exactly the bytes the profile had before the member existed.
TEST(PlayerDataTests, CreditedPurchasesAreWrittenLastAndOnlyWhileThereAreAny)
{
    PlayerData data;
    data.SetStars(500);
    data.SaveShownTutorial("FirstGameOpen");
    const std::string without = "{\n"
                                "  \"SoundsVolume\": 1.0,\n"
                                "  \"MusicVolume\": 1.0,\n"
                                "  \"LevelIndex\": 0,\n"
                                "  \"Stars\": 500,\n"
                                "  \"Diamonds\": 0,\n"
                                "  \"ShownTutorials\": [\n"
                                "    \"FirstGameOpen\"\n"
                                "  ]\n"
                                "}";
    EXPECT_EQ(Written(data), without);

    Counter counter;
    data.OnSet.Add(&counter, &Counter::Hit);
    data.AddCreditedPurchase("17-1");
    data.AddCreditedPurchase("17-2");
    // The last two characters of the text, a line break and the closing brace, are cut off; the
    // new member goes in after a comma, and the brace is put back.
    EXPECT_EQ(Written(data), without.substr(0, without.size() - 2) +
                                 ",\n  \"CreditedPurchases\": [\n    \"17-1\",\n    \"17-2\"\n  ]\n}");
    // Returns true for the IDs to keep, so it drops both purchases. The first removal empties the
    // list and raises once, the second finds nothing: 2 adds + 1 removal = 3.
    const auto keep = [](const std::string& id) { return id != "17-1" && id != "17-2"; };
    data.RemoveCreditedPurchases(keep);
    EXPECT_EQ(Written(data), without) << "back to the bytes of a profile without the member";
    data.RemoveCreditedPurchases(keep);
    EXPECT_EQ(counter.Raised, 3) << "each add and the removal raise once; removing nothing raises nothing";

    data.Reset();
    data.AddCreditedPurchase("17-3");
    data.Reset();
    EXPECT_EQ(data.CreditedPurchases(), std::vector<std::string>{"17-3"})
        << "a reset keeps what the store has yet to confirm";
}

TEST(PlayerDataTests, AProfileWithoutCreditedPurchasesReadsAsHavingNone)
{
    // The writer leaves the member out when the list is empty, so a missing member and an empty
    // array must read the same.
    for (const char* text : {R"({"Stars": 7})", R"({"Stars": 7, "CreditedPurchases": []})"})
    {
        SCOPED_TRACE(text);
        PlayerData data;
        engine::FromJson(engine::ParseJson(text), data);
        EXPECT_TRUE(data.CreditedPurchases().empty());
    }
    PlayerData data;
    engine::FromJson(engine::ParseJson(R"({"CreditedPurchases": ["9-4"]})"), data);
    EXPECT_EQ(data.CreditedPurchases(), std::vector<std::string>{"9-4"});
}

} // namespace
