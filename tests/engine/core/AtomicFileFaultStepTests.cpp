#include "engine/core/AtomicFile.h"
#include "engine/core/KeyValueSettings.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include "support/FaultStepping.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace
{

using engine::AtomicFile;

class AtomicFileFaultStepTests : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { AtomicFile::FailCallForTesting(0, 0); }

    cafe::test::TempDataDir _dir;
};

// Every call of a write fails once in turn: the file holds its old text until the rename and
// the new one after it, never anything else, and no temporary file stays behind.
TEST_P(AtomicFileFaultStepTests, EveryFailedCallOfAWriteKeepsTheOldOrNewFile)
{
    const int error = GetParam();
    const std::string path = _dir.File("save.json");
    ASSERT_EQ(AtomicFile::Write(path, "old contents"), "");
    std::string failure;
    bool newSeen = false;
    const int faults = support::StepFaultsThroughSave(
        error, [&] { failure = AtomicFile::Write(path, "new contents"); },
        [&](int n) {
            SCOPED_TRACE("call " + std::to_string(n));
            EXPECT_NE(failure.find(path), std::string::npos) << failure;
            EXPECT_NE(failure.find(std::strerror(error)), std::string::npos)
                << "the system's reason should be given: " << failure;
            const std::string now = cafe::test::ReadFile(path);
            EXPECT_TRUE(now == "old contents" || now == "new contents") << now;
            EXPECT_FALSE(newSeen && now == "old contents") << "a later call cannot undo the rename";
            newSeen = newSeen || now == "new contents";
            EXPECT_FALSE(support::TemporaryFileLeft(path));
            ASSERT_EQ(AtomicFile::Write(path, "old contents"), "") << "the next save goes through";
        });
    // Remove an old temporary file, open, write, sync and close the new one, rename it, open
    // and sync the directory.
    EXPECT_EQ(faults, 8);
    EXPECT_EQ(failure, "") << "the run past the last call succeeds";
    EXPECT_EQ(cafe::test::ReadFile(path), "new contents");
    support::ReportFaultFigure("AtomicFile::Write", error, faults);
}

// The settings store logs a failed write once and keeps the value for the run; the file keeps
// its last good contents.
TEST_P(AtomicFileFaultStepTests, SettingsStoreLogsEachFailedSaveOnceAndGoesOn)
{
    const int error = GetParam();
    engine::KeyValueSettings::Reload();
    engine::KeyValueSettings::SetInt("volume", 1);
    const std::string path = engine::KeyValueSettings::FilePath();
    std::vector<std::string> errors;
    const int faults = support::StepFaultsThroughSave(
        error,
        [&] {
            engine::LogCapture log;
            engine::KeyValueSettings::SetInt("volume", 2);
            errors = log.Messages(engine::LogLevel::Error);
        },
        [&](int n) {
            SCOPED_TRACE("call " + std::to_string(n));
            ASSERT_EQ(errors.size(), 1u) << "one failure, one line";
            EXPECT_NE(errors.front().find(path), std::string::npos) << errors.front();
            EXPECT_EQ(engine::KeyValueSettings::GetInt("volume"), 2) << "the run keeps the new value";
            const engine::Json saved = engine::ParseJson(cafe::test::ReadFile(path));
            EXPECT_TRUE(saved.value("volume", 0) == 1 || saved.value("volume", 0) == 2) << saved.dump();
            EXPECT_FALSE(support::TemporaryFileLeft(path));
            engine::KeyValueSettings::SetInt("volume", 1);
            ASSERT_EQ(engine::ParseJson(cafe::test::ReadFile(path)).value("volume", 0), 1);
        });
    EXPECT_EQ(faults, 8);
    engine::KeyValueSettings::Reload();
    EXPECT_EQ(engine::KeyValueSettings::GetInt("volume"), 2) << "the last save went through";
    support::ReportFaultFigure("KeyValueSettings", error, faults);
}

INSTANTIATE_TEST_SUITE_P(DiskErrors, AtomicFileFaultStepTests, ::testing::ValuesIn(support::SAVE_ERRORS),
                         [](const auto& info) { return std::string(support::ErrorName(info.param)); });

} // namespace
