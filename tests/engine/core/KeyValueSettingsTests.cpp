/*
 * Exercises a static key-value store kept in a JSON file: typed reads with defaults, saving, and
 * recovery from data it cannot use. Reload makes the next access go back to the file, which is how
 * the tests imitate a restart. The store outlives a single test, so the fixture reloads it on both
 * sides of each one, inside a temporary data directory. Later tests rely on the store noticing by
 * itself that the directory or the run has changed.
 */
#include "engine/core/KeyValueSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using engine::KeyValueSettings;

class KeyValueSettingsTests : public ::testing::Test
{
protected:
    void SetUp() override { KeyValueSettings::Reload(); }
    void TearDown() override { KeyValueSettings::Reload(); }

    // Being a member, the directory exists before SetUp runs and goes only after TearDown, so both
    // reloads happen while it is in place.
    cafe::test::TempDataDir _dir;
};

TEST_F(KeyValueSettingsTests, ValuesSurviveARestartOfTheStore)
{
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber"), 0) << "an absent key reads as the default";
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber", 7), 7);
    KeyValueSettings::SetInt("PlayerSessionNumber", 3);
    KeyValueSettings::SetFloat("TotalPlaytime", 12.5f);
    // Written as a bare 3, this value could come back as an integer, and a key of another kind
    // reads as the default.
    KeyValueSettings::SetFloat("Whole", 3.0f);
    KeyValueSettings::SetString("Name", "café");

    KeyValueSettings::Reload();
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber"), 3);
    EXPECT_FLOAT_EQ(KeyValueSettings::GetFloat("TotalPlaytime"), 12.5f);
    EXPECT_FLOAT_EQ(KeyValueSettings::GetFloat("Whole"), 3.0f) << "a whole float must stay a float";
    EXPECT_EQ(KeyValueSettings::GetString("Name"), "café");
    EXPECT_TRUE(KeyValueSettings::HasKey("Name"));
}

TEST_F(KeyValueSettingsTests, KeyOfAnotherKindReadsAsDefaultAndDeleteRemovesIt)
{
    KeyValueSettings::SetFloat("Playtime", 2.0f);
    EXPECT_EQ(KeyValueSettings::GetInt("Playtime", -1), -1) << "a float key read as int gives the default";
    EXPECT_EQ(KeyValueSettings::GetString("Playtime", "x"), "x");
    KeyValueSettings::DeleteKey("Playtime");
    EXPECT_FALSE(KeyValueSettings::HasKey("Playtime"));
    KeyValueSettings::Reload();
    EXPECT_FALSE(KeyValueSettings::HasKey("Playtime")) << "the deletion must be written";
}

TEST_F(KeyValueSettingsTests, BrokenFileIsMovedAsideLoggedAndReplaced)
{
    // SetUp has just reloaded the store, so the GetInt below is the first access to meet this
    // text. The log capture has to be in place before that read, which is when the error is
    // reported.
    cafe::test::WriteFile(KeyValueSettings::FilePath(), "{ not json");
    engine::LogCapture log;
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber", 0), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, KeyValueSettings::FilePath()))
        << "the error should name the broken file";
    EXPECT_EQ(cafe::test::ReadFile(KeyValueSettings::FilePath() + ".broken"), "{ not json")
        << "the broken file must be kept";
    KeyValueSettings::SetInt("PlayerSessionNumber", 1);
    KeyValueSettings::Reload();
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber"), 1);
}

TEST_F(KeyValueSettingsTests, TextThatIsNotUtf8IsRefusedAndLaterChangesAreStillWritten)
{
    KeyValueSettings::SetInt("A", 1);
    engine::LogCapture log;
    // The bytes 0xFF and 0xFE never occur in UTF-8. If the refused text stayed among the values in
    // memory, each later save would meet it again, so "A" is set before it and "B" after it to
    // show that both reach the file.
    EXPECT_NO_THROW(KeyValueSettings::SetString("Name", "\xff\xfe"))
        << "a text that cannot be saved is refused";
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "the refusal should be logged";
    EXPECT_FALSE(KeyValueSettings::HasKey("Name"));
    KeyValueSettings::SetInt("B", 2);
    KeyValueSettings::Reload();
    EXPECT_EQ(KeyValueSettings::GetInt("A"), 1);
    EXPECT_EQ(KeyValueSettings::GetInt("B"), 2) << "a refused text must not stop later writes";
}

TEST_F(KeyValueSettingsTests, ChangeOfDataDirectoryReadsThatDirectorysFile)
{
    KeyValueSettings::SetInt("A", 1);
    {
        cafe::test::TempDataDir other;
        EXPECT_FALSE(KeyValueSettings::HasKey("A")) << "another directory has its own settings";
    }
    // The end of the inner directory brings the first one back. No Reload is called on either
    // change, so the store itself must tell that its file is a different one.
    EXPECT_EQ(KeyValueSettings::GetInt("A"), 1);
}

TEST_F(KeyValueSettingsTests, EachRunReadsTheFileAnew)
{
    {
        engine::Runtime run;
        KeyValueSettings::SetInt("PlayerSessionNumber", 3);
    }
    // Changed between two runs, as a test or the player may change it.
    {
        // This goes past the store, and the temporary stream closes the file at the end of the
        // statement. With no Reload before the read, only the change of runtime can make the store
        // give 9 and not its own 3.
        std::ofstream(KeyValueSettings::FilePath(), std::ios::trunc) << R"({"PlayerSessionNumber": 9})";
    }
    engine::Runtime next;
    EXPECT_EQ(KeyValueSettings::GetInt("PlayerSessionNumber"), 9)
        << "a new run does not keep the last run's copy";
}

} // namespace
