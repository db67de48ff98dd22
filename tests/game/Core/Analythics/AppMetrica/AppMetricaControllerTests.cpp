/*
 * Tests the analytics events by reading the JSON lines file they end up in, and the play-time
 * counters kept in the key-value settings. The first fixture starts one project and fires signals
 * on its bus: level, tutorial and upgrade events are written at once, while video ad events wait
 * for the next one that is sent. The second fixture plays whole app runs one after another in a
 * shared data directory. There a pause stores the play time so far, and the shutdown writes one
 * playtime_min event from the stored and the running time.
 */
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"

#include "engine/core/KeyValueSettings.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaMonoController.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/LevelStartSignal.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Core;
using Analythics::AppMetricaMonoController;

// Splits the file at its newlines; the newline that ends the last event adds no empty entry, so
// the size equals the number of events written.
std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream text(cafe::test::ReadFile(path));
    for (std::string line; std::getline(text, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

class AppMetricaControllerTests : public ::testing::Test
{
protected:
    // The project is started here, so the controller is already listening when a test body fires
    // its first signal.
    AppMetricaControllerTests() { Project.Start(); }

    [[nodiscard]] std::string EventsFile() const { return Project.Data().File("analytics.jsonl"); }
    // The events sent so far, without the start-up's.
    [[nodiscard]] std::vector<std::string> Events() const { return Lines(EventsFile()); }

    cafe::test::GameProject Project;
};

TEST_F(AppMetricaControllerTests, LevelTutorialAndUpgradeEventsAreSentInOrderWithTheirParameters)
{
    auto& bus = Project.Bus();
    bus.TryFire(Signals::LevelStartSignal(0));
    EXPECT_EQ(Events(), std::vector<std::string>{R"({"name":"level_start","parameters":{"level_number":0}})"})
        << "sent at once, not only at the end";
    bus.TryFire(Signals::LevelFinishSignal(false, 0));
    EXPECT_EQ(Events().size(), 2u) << "the level's end is sent at once too, not left for the next event";
    bus.TryFire(UI::Ads::Signals::SendTutorialSignal("AssemblingCoffeeIntro_1"));
    auto& location = Project.Resolve<Game::Play::Location::LocationDataManager>();
    std::string producer;
    // Takes the first unlocked producer that can still be upgraded, so the test does not depend on
    // a particular id in the location table.
    for (const auto& unlocked : location.GetUnlockedProducers())
    {
        if (producer.empty() && location.CanUpgradeIngredientProducer(unlocked->ID()))
        {
            producer = unlocked->ID();
        }
    }
    // An empty id would make the upgrade below meaningless, so the test stops here.
    ASSERT_FALSE(producer.empty()) << "the location table has an unlocked producer with a level to go";
    location.UpgradeIngredientProducerLevel(producer);

    // The whole list is compared, so an extra, missing or reordered event fails, as does a change
    // in the order of the parameters.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"({"name":"level_start","parameters":{"level_number":0}})",
                            R"({"name":"level_finish","parameters":{"level_number":0}})",
                            R"({"name":"tutorial","parameters":{"step_name":"AssemblingCoffeeIntro_1"}})",
                            R"({"name":"producer_upgraded","parameters":{"id":")" + producer +
                                R"(","upgrade_level":1}})"}));
}

TEST_F(AppMetricaControllerTests, VideoAdEventsWaitInTheBufferForTheNextSentEvent)
{
    auto& bus = Project.Bus();
    bus.TryFire(UI::Ads::Signals::SendVideoAdsAvailableSignal("rewarded", "bank_free_diamond",
                                                              "not_available", true, 3));
    bus.TryFire(
        UI::Ads::Signals::SendVideoAdsStartedSignal("rewarded", "bank_free_diamond", "start", true, 3));
    bus.TryFire(
        UI::Ads::Signals::SendVideoAdsWatchedSignal("rewarded", "bank_free_diamond", "watched", true, 3));
    // The file does not exist at all, which also shows that the start-up wrote no event.
    EXPECT_FALSE(std::filesystem::exists(EventsFile())) << "not sent by itself";
    // Sending this event carries the three waiting ones out first, in the order they were fired.
    bus.TryFire(Signals::LevelStartSignal(2));
    EXPECT_EQ(
        Events(),
        (std::vector<std::string>{
            R"({"name":"video_ads_available","parameters":{"ad_type":"rewarded","placement":"bank_free_diamond","result":"not_available","connection":true,"level_number":3}})",
            R"({"name":"video_ads_started","parameters":{"ad_type":"rewarded","placement":"bank_free_diamond","result":"start","connection":true,"level_number":3}})",
            R"({"name":"video_ads_watch","parameters":{"ad_type":"rewarded","placement":"bank_free_diamond","result":"watched","connection":true,"level_number":3}})",
            R"({"name":"level_start","parameters":{"level_number":2}})"}));
}

TEST_F(AppMetricaControllerTests, TheSessionComponentIsFoundAndCountsThisStart)
{
    // The component is looked up in the running scenes, so the test also fails if the start-up
    // does not create it.
    auto* session = Project.Runtime().Scenes().FindComponent<AppMetricaMonoController>();
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->AppMetricaController, nullptr) << "injected before the services initialised";
    EXPECT_EQ(session->GetSessionNumber(), 1);
    EXPECT_EQ(engine::KeyValueSettings::GetInt(AppMetricaMonoController::SessionNumberKey), 1);
    EXPECT_EQ(session->SessionEnded.Count(), 1u) << "the controller's play-time report";
}

// Two app runs in one data directory, each its own runtime and project.
class SessionCounterTests : public ::testing::Test
{
protected:
    // The constructor plays a complete app run, from start to shutdown. When the declaration of a
    // Run is done, the settings and the events file can be read as the run left them.
    struct Run
    {
        explicit Run(std::function<void(engine::Runtime&)> play)
        {
            engine::KeyValueSettings::Reload(); // a new process reads the settings file again
            engine::Runtime runtime;
            // The context is created after the runtime it runs in and before the first frame.
            Game::GameEntry::CreateProjectContext(
                cafe::test::GameSettings(cafe::test::FixtureLocationConfig()))
                .Run();
            runtime.Step(1.0f / 60.0f); // the session component starts
            play(runtime);
            // The quit writes the playtime_min event, so it has to come after play and before the
            // tests read the file.
            runtime.Shutdown();
        }
    };

    // Reads to the end and lets later matches replace earlier ones, because the runs append to the
    // same file. Without a match the result is a default Json.
    static engine::Json LastPlaytime(const std::string& file)
    {
        engine::Json last;
        for (const auto& line : Lines(file))
        {
            const engine::Json event = engine::ParseJson(line);
            if (event["name"] == "playtime_min")
            {
                last = event["parameters"];
            }
        }
        return last;
    }

    // Outlives the individual runs, which is how the second one finds the settings and events of
    // the first.
    cafe::test::TempDataDir Data;
};

TEST_F(SessionCounterTests, TwoStartsWithAPauseOfTwoMinutes)
{
    using engine::KeyValueSettings;
    Run first([](engine::Runtime& runtime) {
        // Counts in full, while the start-up frame before it does not: its 1/60 s, about 0.017,
        // would exceed the tolerance of 0.001 below.
        runtime.Step(120.0f);
        // The pause is what stores the time; both keys take the 120 seconds here.
        runtime.SetPaused(true);
        EXPECT_NEAR(KeyValueSettings::GetFloat(AppMetricaMonoController::SessionPlaytimeKey), 120.0f, 1e-3f);
        EXPECT_NEAR(KeyValueSettings::GetFloat(AppMetricaMonoController::TotalPlaytimeKey), 120.0f, 1e-3f);
        runtime.Step(1000.0f); // paused: nothing is counted
        runtime.SetPaused(false);
        runtime.Step(30.0f); // the stretch after the resume is measured anew
    });
    EXPECT_EQ(KeyValueSettings::GetInt(AppMetricaMonoController::SessionNumberKey), 1);
    // Times are reported in minutes. The total is 120 / 60 = 2, and the session is (120 + 30) / 60
    // = 2.5, because the stretch after the resume goes into the duration only.
    engine::Json playtime = LastPlaytime(Data.File("analytics.jsonl"));
    EXPECT_NEAR(playtime["time"].get<float>(), 2.0f, 1e-4f)
        << "the stored total, without the running stretch";
    EXPECT_EQ(playtime["session_number"], 1);
    EXPECT_NEAR(playtime["session_duration"].get<float>(), 2.5f, 1e-4f) << "the stored time plus the stretch";
    // Position 0 is the opening brace, so a match at 1 means that "time" is the first key.
    EXPECT_EQ(playtime.dump().find("\"time\""), 1u) << "parameters in order: " << playtime.dump();

    Run second([](engine::Runtime& runtime) {
        EXPECT_EQ(KeyValueSettings::GetFloat(AppMetricaMonoController::SessionPlaytimeKey), 0.0f)
            << "reset at every start";
        runtime.Step(60.0f);
        // Stores the 60 seconds and ends the running stretch, leaving nothing more for the quit to
        // add.
        runtime.SetPaused(true); // and the app quits while paused
    });
    EXPECT_EQ(KeyValueSettings::GetInt(AppMetricaMonoController::SessionNumberKey), 2);
    // The total goes on from the stored 120 to 180 and not to 210, because the last 30 seconds of
    // the first run were never stored. That gives 180 / 60 = 3 minutes in the event, against 1 for
    // this session.
    EXPECT_NEAR(KeyValueSettings::GetFloat(AppMetricaMonoController::TotalPlaytimeKey), 180.0f, 1e-3f);
    playtime = LastPlaytime(Data.File("analytics.jsonl"));
    EXPECT_NEAR(playtime["time"].get<float>(), 3.0f, 1e-4f);
    EXPECT_EQ(playtime["session_number"], 2);
    EXPECT_NEAR(playtime["session_duration"].get<float>(), 1.0f, 1e-4f) << "paused: no running stretch";
    EXPECT_EQ(Lines(Data.File("analytics.jsonl")).size(), 2u) << "one playtime_min per quit";
}

TEST_F(SessionCounterTests, TheSessionNumberStopsAtItsLargestValueWithAWarning)
{
    using engine::KeyValueSettings;
    constexpr int LARGEST = std::numeric_limits<int>::max();
    KeyValueSettings::SetInt(AppMetricaMonoController::SessionNumberKey, LARGEST);
    // A run begins by reading the settings again from the file, so a value set only in memory
    // would be lost.
    KeyValueSettings::Save();
    // Set up before the run, since the warning comes while the session number is being counted at
    // the start.
    engine::LogCapture log;
    Run first([](engine::Runtime&) {});
    EXPECT_EQ(KeyValueSettings::GetInt(AppMetricaMonoController::SessionNumberKey), LARGEST)
        << "one more start must not wrap the count around";
    // The event must carry the same capped number as the settings.
    EXPECT_EQ(LastPlaytime(Data.File("analytics.jsonl"))["session_number"], LARGEST);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, AppMetricaMonoController::SessionNumberKey));
}

TEST_F(SessionCounterTests, QuittingWithoutAPauseReportsTheWholeRunAsTheSession)
{
    // All 90 seconds are still a running stretch at the quit, so the session is 90 / 60 = 1.5
    // minutes while the stored total stays at 0.
    Run first([](engine::Runtime& runtime) { runtime.Step(90.0f); });
    const engine::Json playtime = LastPlaytime(Data.File("analytics.jsonl"));
    EXPECT_EQ(playtime["time"].get<float>(), 0.0f) << "no pause, nothing stored";
    EXPECT_NEAR(playtime["session_duration"].get<float>(), 1.5f, 1e-4f);
}

} // namespace
