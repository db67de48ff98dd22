#include "engine/sdk/analytics/AnalyticsActivator.h"
#include "engine/sdk/analytics/AnalyticsReporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace
{

using namespace engine::sdk::analytics;

TEST(AnalyticsReporterTests, SentEventsAreAppendedOneLineEachWithTheirParametersInOrder)
{
    cafe::test::TempDataDir data;
    AnalyticsReporter reporter("key", data.File("events.jsonl"));
    reporter.ReportEvent("first",
                         EventParameters().Add("b", 1).Add("a", 0.5f).Add("ok", true).Add("text", "x"));
    reporter.ReportEvent("second", EventParameters());
    EXPECT_FALSE(std::filesystem::exists(data.File("events.jsonl"))) << "reported events wait in the buffer";
    EXPECT_EQ(reporter.BufferedCount(), 2u);

    EXPECT_EQ(reporter.SendEventsBuffer(), "");
    EXPECT_EQ(cafe::test::ReadFile(data.File("events.jsonl")),
              "{\"name\":\"first\",\"parameters\":{\"b\":1,\"a\":0.5,\"ok\":true,\"text\":\"x\"}}\n"
              "{\"name\":\"second\",\"parameters\":{}}\n");
    EXPECT_EQ(reporter.BufferedCount(), 0u);

    reporter.ReportEvent("third", EventParameters().Add("time", 2.0f));
    reporter.SendEventsBuffer();
    EXPECT_EQ(cafe::test::ReadFile(data.File("events.jsonl")),
              "{\"name\":\"first\",\"parameters\":{\"b\":1,\"a\":0.5,\"ok\":true,\"text\":\"x\"}}\n"
              "{\"name\":\"second\",\"parameters\":{}}\n"
              "{\"name\":\"third\",\"parameters\":{\"time\":2.0}}\n")
        << "a later send appends";
}

// A disk that fills in the middle of a send: the send is answered with the file and the reason,
// the part that went in is taken out again, the events stay buffered, and the next send on a
// disk with room appends each of them once after the lines already there.
TEST(AnalyticsReporterTests, AFailedAppendKeepsTheEventsForTheNextSendWithoutRepeatingAny)
{
    cafe::test::TempDataDir data;
    const std::string file = data.File("events.jsonl");
    AnalyticsReporter reporter("key", file);
    reporter.ReportEvent("kept", EventParameters());
    ASSERT_EQ(reporter.SendEventsBuffer(), "");
    const std::string recorded = cafe::test::ReadFile(file);

    reporter.ReportEvent("first", EventParameters());
    reporter.ReportEvent("second", EventParameters());
    std::string failure;
    {
        // Room for the first event's line, not for the second's.
        const cafe::test::FileSizeLimit full(recorded.size() + 40);
        failure = reporter.SendEventsBuffer();
    }
    EXPECT_NE(failure.find(file), std::string::npos) << failure;
    EXPECT_NE(failure.find(std::strerror(EFBIG)), std::string::npos) << failure;
    EXPECT_EQ(reporter.BufferedCount(), 2u) << "the events wait for a disk with room";
    EXPECT_EQ(cafe::test::ReadFile(file), recorded) << "what went in of the failed send is taken out";

    EXPECT_EQ(reporter.SendEventsBuffer(), "");
    EXPECT_EQ(cafe::test::ReadFile(file), recorded + "{\"name\":\"first\",\"parameters\":{}}\n"
                                                     "{\"name\":\"second\",\"parameters\":{}}\n");
    EXPECT_EQ(reporter.BufferedCount(), 0u);
}

// A last line torn by an earlier run's short write stays a line of its own: the next events are
// never glued to it, so a reader of lines loses only the torn one.
TEST(AnalyticsReporterTests, EventsAfterATornLastLineStartOnAFreshLine)
{
    cafe::test::TempDataDir data;
    const std::string file = data.File("events.jsonl");
    cafe::test::WriteFile(file, "{\"name\":\"playtime_min\",\"paramete");
    AnalyticsReporter reporter("key", file);
    reporter.ReportEvent("next", EventParameters());
    ASSERT_EQ(reporter.SendEventsBuffer(), "");
    EXPECT_EQ(cafe::test::ReadFile(file), "{\"name\":\"playtime_min\",\"paramete\n"
                                          "{\"name\":\"next\",\"parameters\":{}}\n");
}

// A link in the record's place could lead anywhere: the send is refused, naming the file, what
// the link leads to is left alone, and the events stay buffered.
TEST(AnalyticsReporterTests, ARecordThatIsALinkIsNotWrittenThrough)
{
    cafe::test::TempDataDir data;
    const std::string file = data.File("events.jsonl");
    const std::string outside = data.File("outside.txt");
    cafe::test::WriteFile(outside, "not ours\n");
    std::filesystem::create_symlink(outside, file);
    AnalyticsReporter reporter("key", file);
    reporter.ReportEvent("kept", EventParameters());
    const std::string failure = reporter.SendEventsBuffer();
    EXPECT_NE(failure.find(file), std::string::npos) << failure;
    EXPECT_NE(failure.find("symbolic link"), std::string::npos) << failure;
    EXPECT_EQ(reporter.BufferedCount(), 1u);
    EXPECT_EQ(cafe::test::ReadFile(outside), "not ours\n");
}

TEST(AnalyticsReporterTests, EventsStillBufferedAreWrittenWhenTheReporterGoes)
{
    cafe::test::TempDataDir data;
    {
        AnalyticsReporter reporter("key", data.File("events.jsonl"));
        reporter.ReportEvent("late", EventParameters());
    }
    EXPECT_EQ(cafe::test::ReadFile(data.File("events.jsonl")), "{\"name\":\"late\",\"parameters\":{}}\n");
}

TEST(AnalyticsReporterTests, AFileThatCannotBeWrittenKeepsTheEventsBuffered)
{
    cafe::test::TempDataDir data;
    AnalyticsReporter reporter("key", data.File("missing-folder/events.jsonl"));
    reporter.ReportEvent("kept", EventParameters());
    const std::string failure = reporter.SendEventsBuffer();
    EXPECT_NE(failure.find("missing-folder/events.jsonl"), std::string::npos) << failure;
    EXPECT_EQ(reporter.BufferedCount(), 1u);
}

TEST(AnalyticsActivatorTests, NeedsAKeyAndAPlainFileName)
{
    cafe::test::TempDataDir data;
    engine::Runtime runtime;
    struct Case
    {
        std::string Key;
        std::string File;
        bool Starts;
    };
    for (const Case& c : {Case{"key", "events.jsonl", true}, Case{"", "events.jsonl", false},
                          Case{"key", "../events.jsonl", false}, Case{"key", "/tmp/events.jsonl", false},
                          Case{"key", "", false}})
    {
        auto& activator = engine::GameObject::Create("Analytics").AddComponent<AnalyticsActivator>();
        activator.ApiKey = c.Key;
        activator.EventsFile = c.File;
        engine::LogCapture log;
        AnalyticsReporter* reporter = activator.Reporter();
        EXPECT_EQ(reporter != nullptr, c.Starts) << "'" << c.Key << "', '" << c.File << "'";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "needs an ApiKey"), !c.Starts);
        if (reporter != nullptr)
        {
            EXPECT_EQ(reporter->File(), data.File(c.File));
            EXPECT_EQ(activator.Reporter(), reporter) << "one shared instance";
        }
    }
}

} // namespace
