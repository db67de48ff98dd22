/*
 * Checks how the two SDK initialisers start their SDKs, whose answer arrives after Initialize has
 * returned. A test gives an SDK object its behaviour, hands it to an initialiser, calls
 * Initialize, steps the runtime and then reads the SDK's state, the event file or the captured
 * log. What is checked before the first frame shows that nothing has completed yet. The last test
 * builds a runtime of its own, because it has to end that runtime without stepping it.
 */
#include "game/Core/Analythics/FaceBookInitializer.h"
#include "game/Core/Analythics/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/crash/CrashReporter.h"
#include "engine/sdk/social/SocialNetwork.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

using engine::LogLevel;
namespace social = engine::sdk::social;
namespace crash = engine::sdk::crash;

class SdkStartUpTests : public ::testing::Test
{
protected:
    void Frames(int count = 3)
    {
        for (int i = 0; i < count; ++i)
        {
            Runtime.Step(1.0f / 60.0f);
        }
    }

    // Members are destroyed in reverse order, so the data folder is made before the runtime and
    // outlives it.
    cafe::test::TempDataDir Data;
    engine::Runtime Runtime;
    engine::LogCapture Log;
};

TEST_F(SdkStartUpTests, TheSocialSdkIsInitialisedActivatedAndLogsItsTestEvent)
{
    auto sdk = std::make_shared<social::SocialNetwork>();
    Core::Analythics::FaceBookInitializer initializer(sdk);
    initializer.Initialize();
    EXPECT_EQ(sdk->Activations(), 0) << "activated when the initialisation completes";
    Frames();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->Activations(), 1);
    // The whole file is compared, so a second testEvent or a missing line end would fail here.
    EXPECT_EQ(cafe::test::ReadFile(sdk->EventsFilePath()), "{\"event\":\"testEvent\"}\n");
    EXPECT_TRUE(Log.Entries().empty());
}

TEST_F(SdkStartUpTests, AnAlreadyInitialisedSocialSdkIsOnlyActivated)
{
    auto sdk = std::make_shared<social::SocialNetwork>(social::SocialNetworkBehaviour{true, true});
    Core::Analythics::FaceBookInitializer initializer(sdk);
    initializer.Initialize();
    Frames();
    EXPECT_EQ(sdk->Activations(), 1);
    EXPECT_FALSE(std::filesystem::exists(sdk->EventsFilePath())) << "no testEvent without an initialisation";
}

TEST_F(SdkStartUpTests, ASocialSdkThatStaysUninitialisedIsNeitherActivatedNorUsed)
{
    auto sdk = std::make_shared<social::SocialNetwork>(social::SocialNetworkBehaviour{false, false});
    Core::Analythics::FaceBookInitializer initializer(sdk);
    initializer.Initialize();
    Frames();
    EXPECT_EQ(sdk->Activations(), 0);
    EXPECT_FALSE(std::filesystem::exists(sdk->EventsFilePath()));
    // The full list of Info messages is compared: the failure is reported once, and at Info level.
    EXPECT_EQ(Log.Messages(LogLevel::Info),
              std::vector<std::string>{"Failed to Initialize the Facebook SDK"});
}

TEST_F(SdkStartUpTests, TheCrashReporterReportsUncaughtExceptionsOnlyWhenItsDependenciesAreAvailable)
{
    struct Case
    {
        crash::CrashReporterBehaviour Behaviour;
        bool Reporting;
        std::vector<std::string> Infos;
        std::vector<std::string> Errors;
    };
    auto behaviour = [](crash::DependencyStatus status, const char* failure) {
        crash::CrashReporterBehaviour b;
        b.Status = status;
        b.CheckFailure = failure;
        return b;
    };
    std::vector<Case> cases;
    cases.push_back({behaviour(crash::DependencyStatus::Available, ""), true, {"Firebase initialized"}, {}});
    cases.push_back({behaviour(crash::DependencyStatus::UnavailableUpdaterequired, ""),
                     false,
                     {},
                     {"Could not resolve all Firebase dependencies: UnavailableUpdaterequired"}});
    // The status says Available, yet the check itself failed. The failure decides, so reporting
    // stays off and neither Info nor Error gets a message.
    cases.push_back({behaviour(crash::DependencyStatus::Available, "the check crashed"), false, {}, {}});
    for (const auto& c : cases)
    {
        auto reporter = std::make_shared<crash::CrashReporter>(c.Behaviour);
        FirebaseInitializer initializer(reporter);
        // The capture spans the whole loop; without clearing it, the second case would still find
        // "Firebase initialized" from the first among its Info messages.
        Log.Clear();
        initializer.Initialize();
        EXPECT_FALSE(reporter->ReportUncaughtExceptionsAsFatal()) << "the check answers later";
        Frames();
        EXPECT_EQ(reporter->ReportUncaughtExceptionsAsFatal(), c.Reporting);
        EXPECT_EQ(Log.Messages(LogLevel::Info), c.Infos);
        EXPECT_EQ(Log.Messages(LogLevel::Error), c.Errors);
    }
}

// The app ends before the dependency check has answered (no frame ran): nothing that waits for the
// check keeps the reporter, or the check, alive after the service and the runtime have gone.
TEST(FirebaseInitializerTests, AnAppThatEndsBeforeTheCheckAnswersLeavesNothingBehind)
{
    cafe::test::TempDataDir data;
    // A weak pointer watches the reporter without adding an owner, so it expires once the last
    // shared pointer is gone.
    std::weak_ptr<crash::CrashReporter> left;
    {
        engine::Runtime runtime;
        auto reporter = std::make_shared<crash::CrashReporter>();
        left = reporter;
        FirebaseInitializer initializer(std::move(reporter));
        initializer.Initialize();
    }
    EXPECT_TRUE(left.expired()) << "the reporter should go with its service";
}

} // namespace
