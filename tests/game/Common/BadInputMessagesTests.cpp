// What fuzzing the loaders showed, kept as cases: each bad input is refused with a message that
// names the file and where in it the fault is, or the limit it passes, and nothing crashes.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/core/KeyValueSettings.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Profile/PlayerData.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// Gives depth opening brackets followed by as many closing ones: Nested(3) is "[[[]]]". The text
// is well-formed JSON, so for a large depth the nesting is what the parser has to refuse.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The message a loader gives for text as file, or "no error".
using Loader = std::string (*)(const cafe::test::TempDataDir& dir, const std::string& text);

// Turns the loader's exception into its message. Only ReportedLoadError is caught; another type
// goes on to the test's ASSERT_NO_THROW and fails there. The console is captured so that the
// report does not clutter the test output.
std::string LoadProfile(const cafe::test::TempDataDir& dir, const std::string& text)
{
    cafe::test::WriteFile(dir.File("playerProfile.json"), text);
    engine::ConsoleCapture console;
    Common::JsonDataManager manager;
    try
    {
        (void)manager.LoadData<Core::Profile::PlayerData>("/playerProfile.json");
    }
    catch (const Common::ReportedLoadError& error)
    {
        return error.what();
    }
    return "no error";
}

// The settings store does not throw for a bad file, so the message is taken from the error log.
// Reload and a read come first to make the store go through the file. The two fixed answers name
// no file, so a missing .broken copy or a count of errors other than one fails the test with that
// answer as its text.
std::string LoadSettings(const cafe::test::TempDataDir& dir, const std::string& text)
{
    cafe::test::WriteFile(dir.File("settings.json"), text);
    engine::LogCapture log;
    engine::KeyValueSettings::Reload();
    (void)engine::KeyValueSettings::GetInt("volume");
    const auto errors = log.Messages(engine::LogLevel::Error);
    if (!std::filesystem::exists(dir.File("settings.json.broken")))
    {
        return "not kept aside";
    }
    return errors.size() == 1 ? errors.front() : "no single error";
}

std::string LoadSoundsConfig(const cafe::test::TempDataDir& dir, const std::string& text)
{
    // The loader asks for an asset key, not a path, so a catalog of one entry leads it to the file
    // under test.
    cafe::test::WriteFile(dir.File("catalog.json"), R"({"Config/SoundsConfig": "SoundsConfig.json"})");
    cafe::test::WriteFile(dir.File("SoundsConfig.json"), text);
    engine::assets::AssetCatalog::Use(dir.Path());
    std::string message = "no error";
    try
    {
        (void)Core::Game::GameEntry::LoadSoundsConfig();
    }
    catch (const engine::assets::AssetError& error)
    {
        message = error.what();
    }
    // The catalog in use is shared by the whole process, so it is put back after a load and after
    // a refusal alike; the next test must not look into this test's folder.
    engine::assets::AssetCatalog::Reset();
    return message;
}

std::string LoadCatalog(const cafe::test::TempDataDir& dir, const std::string& text)
{
    cafe::test::WriteFile(dir.File("catalog.json"), text);
    try
    {
        // The constructor does the reading, so making the object is the whole test of the file.
        engine::assets::AssetCatalog catalog(dir.Path());
    }
    catch (const engine::assets::AssetError& error)
    {
        return error.what();
    }
    return "no error";
}

// One bad input and what its message must hold. File is relative to the test's folder, which is
// not known until the test runs, and every one of the Fragments has to occur in the message.
struct Case
{
    const char* Name;
    Loader Load;
    const char* File;
    std::string Text;
    std::vector<std::string> Fragments;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& row, std::ostream* out) { *out << row.Name; }

class BadInputMessagesTests : public ::testing::TestWithParam<Case>
{
protected:
    // GoogleTest makes a new fixture for each case, so no case sees the files of another.
    cafe::test::TempDataDir _dir;
};

TEST_P(BadInputMessagesTests, NamesTheFileAndTheFaultOrLimit)
{
    const Case& row = GetParam();
    std::string message;
    // The assignment sits inside the macro so that the message is kept for the checks below, and a
    // stray exception stops the test before them.
    ASSERT_NO_THROW(message = row.Load(_dir, row.Text)) << "refused, not thrown past the loader";
    // This also fails when the input was accepted, since "no error" holds no path.
    EXPECT_NE(message.find(_dir.File(row.File)), std::string::npos) << message;
    for (const std::string& fragment : row.Fragments)
    {
        EXPECT_NE(message.find(fragment), std::string::npos) << "wanted '" << fragment << "' in: " << message;
    }
}

// The numbers are valid JSON but too large for a double, whose greatest value is about 1.8e308.
// The nested texts all pass 512 levels: the smallest, 600 brackets inside an object, reaches 601.
// Row names are free text, so CaseName turns them into names for the tests.
INSTANTIATE_TEST_SUITE_P(
    Findings, BadInputMessagesTests,
    ::testing::Values(
        Case{"profile number past the range",
             LoadProfile,
             "playerProfile.json",
             R"({"Stars": 1e400})",
             {"number overflow"}},
        Case{"profile nested past the limit",
             LoadProfile,
             "playerProfile.json",
             Nested(100000),
             {"limit of 512"}},
        Case{"profile member of the wrong kind",
             LoadProfile,
             "playerProfile.json",
             R"({"Stars": "many"})",
             {"Stars"}},
        Case{"settings number past the range",
             LoadSettings,
             "settings.json",
             R"({"volume": -1e999})",
             {"number overflow"}},
        Case{"settings nested past the limit",
             LoadSettings,
             "settings.json",
             "{\"a\":" + Nested(600) + "}",
             {"limit of 512"}},
        Case{"config number past the range",
             LoadSoundsConfig,
             "SoundsConfig.json",
             R"({"BackgroundMusic": 1e400})",
             {"number overflow"}},
        Case{"config field of the wrong kind",
             LoadSoundsConfig,
             "SoundsConfig.json",
             R"({"BackgroundMusic": 7})",
             {"BackgroundMusic"}},
        Case{"config nested past the limit",
             LoadSoundsConfig,
             "SoundsConfig.json",
             Nested(5000),
             {"limit of 512"}},
        Case{"catalog number past the range",
             LoadCatalog,
             "catalog.json",
             R"({"A": 1e400})",
             {"number overflow"}},
        Case{"catalog nested past the limit", LoadCatalog, "catalog.json", Nested(70000), {"limit of 512"}}),
    [](const auto& info) { return support::CaseName(info.param.Name); });

} // namespace
