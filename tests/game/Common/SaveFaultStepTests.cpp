/*
 * Checks that a save broken off by a disk error leaves a usable file behind. Both tests pass a
 * default object and a changed one to StepThroughSave, which records the bytes each produces and
 * then saves the changed one with a fault placed at successive calls. The suite runs once per
 * error code in SAVE_ERRORS, which GetParam hands to the helper.
 */
#include "game/Common/JsonDataManager.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"
#include "game/Core/Profile/PlayerData.h"
#include "support/FaultStepping.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace
{

using Common::JsonDataManager;
using Core::Profile::PlayerData;

class SaveFaultStepTests : public ::testing::TestWithParam<int>
{
protected:
    // The fault setting is static and would outlive the test, so it is cleared here even when an
    // assertion ended the test early.
    void TearDown() override { engine::AtomicFile::FailCallForTesting(0, 0); }

    // Steps a fault through every call of saving changed, with the file holding old before each
    // run: the file keeps old's bytes or takes changed's, the failure is one console line naming
    // the file, no temporary file stays, and the next save goes through.
    template <class T> void StepThroughSave(const std::string& name, const T& old, const T& changed)
    {
        const int error = GetParam();
        const std::string relative = "/" + name;
        const std::string path = _dir.File(name);
        ASSERT_TRUE(_manager.SaveData(relative, old));
        const std::string oldBytes = cafe::test::ReadFile(path);
        ASSERT_TRUE(_manager.SaveData(relative, changed));
        const std::string newBytes = cafe::test::ReadFile(path);
        // If both objects gave the same bytes, the checks below could not tell a kept file from a
        // replaced one.
        ASSERT_NE(oldBytes, newBytes);
        // Puts old back for the first faulted run; the save that ends the check callback does the
        // same for the runs after it.
        ASSERT_TRUE(_manager.SaveData(relative, old));

        bool saved = false;
        std::vector<std::string> lines;
        const int faults = support::StepFaultsThroughSave(
            error,
            [&] {
                engine::ConsoleCapture console;
                saved = _manager.SaveData(relative, changed);
                // Copied out because the capture ends with this lambda, while the checks run in
                // the next one.
                lines = console.Lines();
            },
            [&](int n) {
                SCOPED_TRACE(name + ", call " + std::to_string(n));
                EXPECT_FALSE(saved) << "a failed save is answered as failed";
                ASSERT_EQ(lines.size(), 1u) << "one failure, one line";
                EXPECT_NE(lines.front().find(path), std::string::npos) << lines.front();
                const std::string now = cafe::test::ReadFile(path);
                // The fault may strike before or after the new content takes the file's place, so
                // either version is accepted, but not a partial one.
                EXPECT_TRUE(now == oldBytes || now == newBytes) << now;
                EXPECT_FALSE(support::TemporaryFileLeft(path));
                auto loaded = _manager.LoadData<T>(relative);
                EXPECT_NE(loaded, nullptr) << "what is on disk loads";
                ASSERT_TRUE(_manager.SaveData(relative, old)) << "the game goes on saving";
            });
        // Pins the number of calls in one save that can fail; a change to the write sequence has
        // to change this figure too.
        EXPECT_EQ(faults, 8);
        // No check callback follows the last run, so saved and the file still show the result of a
        // save that met no fault.
        EXPECT_TRUE(saved);
        EXPECT_EQ(cafe::test::ReadFile(path), newBytes);
        support::ReportFaultFigure(name, error, faults);
    }

    cafe::test::TempDataDir _dir;
    JsonDataManager _manager;
};

TEST_P(SaveFaultStepTests, ProfileSaveKeepsTheGoodFileAtEveryFailedCall)
{
    PlayerData old;
    PlayerData changed;
    changed.SetDiamonds(42);
    changed.SetLevelIndex(3);
    StepThroughSave("playerProfile.json", old, changed);
}

TEST_P(SaveFaultStepTests, LocationSaveKeepsTheGoodFileAtEveryFailedCall)
{
    Core::Game::Play::Location::Data::LocationFileData old;
    Core::Game::Play::Location::Data::LocationFileData changed;
    changed.SetID(std::string("location-2"));
    StepThroughSave("locationData.json", old, changed);
}

INSTANTIATE_TEST_SUITE_P(DiskErrors, SaveFaultStepTests, ::testing::ValuesIn(support::SAVE_ERRORS),
                         [](const auto& info) { return std::string(support::ErrorName(info.param)); });

} // namespace
