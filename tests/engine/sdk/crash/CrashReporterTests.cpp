/*
 * Exercises the crash reporter in two ways: a dependency check that stays open until the runtime
 * is stepped and then ends in a status or a failure, and the report left behind when an exception
 * escapes a thread. The second kind lets a forked child die inside EXPECT_DEATH, then searches the
 * data directory from the parent for files named "crash-...". The directory is made before the
 * fork, so it is the one place both processes share. Within a process the runtime is made before
 * the reporter.
 */
#include "engine/sdk/crash/CrashReporter.h"

#include "engine/core/Runtime.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace
{

using namespace engine::sdk::crash;

// Matches on the file name alone, and in whatever order the directory gives, so callers should not
// rely on positions when there are several reports.
std::vector<std::filesystem::path> Reports(const std::string& folder)
{
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().filename().string().starts_with("crash-"))
        {
            reports.push_back(entry.path());
        }
    }
    return reports;
}

TEST(CrashReporterTests, TheDependencyCheckCompletesOnTheMainThreadWithItsStatus)
{
    engine::Runtime runtime;
    for (const auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing})
    {
        CrashReporter reporter(CrashReporterBehaviour{status, {}});
        auto check = reporter.CheckAndFixDependenciesAsync();
        std::thread::id calledOn;
        check.AddCompletionCallback([&] { calledOn = std::this_thread::get_id(); });
        // The callback is already registered here, but nothing completes until the runtime takes a
        // step.
        EXPECT_FALSE(check.IsDone());
        runtime.Step(1.0f / 60.0f);
        ASSERT_TRUE(check.Succeeded());
        EXPECT_EQ(check.Result(), status);
        // A default thread id equals that of no running thread, so this one check proves both that
        // the callback ran and that it ran on the stepping thread.
        EXPECT_EQ(calledOn, std::this_thread::get_id());
    }
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST(CrashReporterTests, ACheckCanEndWithAFailureInsteadOfAStatus)
{
    engine::Runtime runtime;
    CrashReporter reporter(CrashReporterBehaviour{DependencyStatus::Available, "check crashed"});
    auto check = reporter.CheckAndFixDependenciesAsync();
    runtime.Step(1.0f / 60.0f);
    ASSERT_TRUE(check.IsDone());
    EXPECT_FALSE(check.Succeeded());
    // A failed check has no status to give, so asking for one throws.
    EXPECT_THROW((void)check.Result(), std::runtime_error);
}

TEST(CrashReporterTests, OnceOnAnUncaughtExceptionIsWrittenAsAReport)
{
    // Forked at the statement, so the child writes into this test's data directory.
    GTEST_FLAG_SET(death_test_style, "fast");
    cafe::test::TempDataDir data;
    const std::string folder = data.Path();
    // The block runs only in the child. The empty pattern accepts whatever the child prints, so
    // the proof lies in the file it leaves.
    EXPECT_DEATH(
        {
            engine::Runtime runtime;
            CrashReporter reporter;
            reporter.SetReportUncaughtExceptionsAsFatal(true);
            std::thread([] { throw std::runtime_error("the oven caught fire"); }).join();
        },
        "");
    const auto reports = Reports(folder);
    ASSERT_EQ(reports.size(), 1u);
    const std::string text = cafe::test::ReadFile(reports[0].string());
    EXPECT_NE(text.find("fatal: uncaught exception"), std::string::npos) << text;
    EXPECT_NE(text.find("the oven caught fire"), std::string::npos) << text;
}

TEST(CrashReporterTests, WithoutTheSwitchNoReportIsWritten)
{
    // Forked at the statement, so the child writes into this test's data directory.
    GTEST_FLAG_SET(death_test_style, "fast");
    cafe::test::TempDataDir data;
    const std::string folder = data.Path();
    EXPECT_DEATH(
        {
            engine::Runtime runtime;
            CrashReporter reporter;
            reporter.SetReportUncaughtExceptionsAsFatal(true);
            reporter.SetReportUncaughtExceptionsAsFatal(false);
            std::thread([] { throw std::runtime_error("unreported"); }).join();
        },
        "");
    // The child still has to die for EXPECT_DEATH to pass. Switching on and then off shows that
    // the second call undoes the first, leaving a death without a report.
    EXPECT_TRUE(Reports(folder).empty());
}

} // namespace
