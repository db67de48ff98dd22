/*
 * Drives the AdMob provider against a simulated ad network whose behaviour each test can choose.
 * The network answers later, so tests make a request and call Settle, which waits for the network
 * and steps the runtime until the answers have arrived on the main thread. Results are read from
 * three places: the captured log, the recorders of the three video ad signals, and the ads the
 * provider holds. Loads begin with InitializeAds, and a closed or failed ad leads to a fresh load.
 */
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using namespace Core::UI::Ads::Providers::AdMob;
using namespace Core::UI::Ads::Signals;
namespace ads = engine::sdk::ads;
using engine::LogLevel;

constexpr const char* INTERSTITIAL = "test-interstitial";
constexpr const char* REWARDED = "test-rewarded";

class AdsProviderAdMobTests : public ::testing::Test
{
protected:
    AdsProviderAdMobTests()
    {
        // Declared before the recorders below are built on the bus. That order is why the
        // recorders are held by pointer and created in this body.
        Core::Game::Installers::GameInstaller::DeclareSignals(Bus);
        engine::Application::SetInternetReachable(true);
        AvailableLog = std::make_unique<cafe::test::SignalRecorder<SendVideoAdsAvailableSignal>>(Bus);
        StartedLog = std::make_unique<cafe::test::SignalRecorder<SendVideoAdsStartedSignal>>(Bus);
        WatchedLog = std::make_unique<cafe::test::SignalRecorder<SendVideoAdsWatchedSignal>>(Bus);
    }
    // Reachability is application-wide state, and one test turns it off; restoring it keeps that
    // from leaking into later tests.
    ~AdsProviderAdMobTests() override { engine::Application::SetInternetReachable(true); }

    AdsProviderAdMob& Make(ads::AdNetworkBehaviour behaviour = {})
    {
        // The network is shared with the provider so that the fixture can wait on it in Settle.
        Network = std::make_shared<ads::AdNetwork>(std::move(behaviour));
        Provider = std::make_unique<AdsProviderAdMob>(
            Bus, AdsProviderAdMobSettings{INTERSTITIAL, REWARDED, "kw"}, Network);
        return *Provider;
    }
    // Runs frames until the network has delivered what it was given.
    void Settle()
    {
        // One round is not enough, because an answer can start more work: the end of
        // initialisation requests the loads, and a closed ad requests its replacement. Four rounds
        // cover the chains used here.
        for (int i = 0; i < 4; ++i)
        {
            // Waiting comes first so that the answers are ready when the frame below delivers
            // them; stepping first could use up a round with nothing to deliver.
            Network->WaitUntilIdle();
            Runtime.Step(1.0f / 60.0f);
        }
    }
    [[nodiscard]] std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : Log.Entries())
        {
            // Gives lines such as "[info] Loading the rewarded ad.", so one comparison covers both
            // level and text.
            lines.push_back(std::string(engine::Log::Prefix(entry.Level)) + " " + entry.Message);
        }
        return lines;
    }

    // Declared first and so destroyed last, after the provider and the network that deliver
    // through it.
    engine::Runtime Runtime;
    engine::signals::SignalBus Bus;
    engine::LogCapture Log;
    std::shared_ptr<ads::AdNetwork> Network;
    std::unique_ptr<AdsProviderAdMob> Provider;
    std::unique_ptr<cafe::test::SignalRecorder<SendVideoAdsAvailableSignal>> AvailableLog;
    std::unique_ptr<cafe::test::SignalRecorder<SendVideoAdsStartedSignal>> StartedLog;
    std::unique_ptr<cafe::test::SignalRecorder<SendVideoAdsWatchedSignal>> WatchedLog;
    cafe::test::SignalRecorder<SendVideoAdsAvailableSignal>& Available() { return *AvailableLog; }
    cafe::test::SignalRecorder<SendVideoAdsStartedSignal>& Started() { return *StartedLog; }
    cafe::test::SignalRecorder<SendVideoAdsWatchedSignal>& Watched() { return *WatchedLog; }
};

TEST_F(AdsProviderAdMobTests, InitialisationLoadsOneAdOfEachKindInterstitialFirstWhateverTheStatus)
{
    // The loads must follow even when the network reports that it is not ready.
    for (const auto status : {ads::InitializationState::Ready, ads::InitializationState::NotReady})
    {
        ads::AdNetworkBehaviour behaviour;
        behaviour.InitializationResult = status;
        auto& provider = Make(behaviour);
        // Removes the lines of the previous round, since the checks below count from index 0.
        Log.Clear();
        provider.InitializeAds();
        EXPECT_TRUE(Log.Entries().empty()) << "the network answers later, on the main thread";
        Settle();
        // Guards the three indexed reads that follow.
        ASSERT_GE(Lines().size(), 3u);
        EXPECT_EQ(Lines()[0], "[info] Loading the interstitial ad.");
        EXPECT_EQ(Lines()[1], "[info] Loading the rewarded ad.");
        // A search backwards from position 0 can match only there, so this is a test for a prefix.
        // The rest of the line is left open apart from the ad unit checked below.
        EXPECT_EQ(Lines()[2].rfind("[info] Rewarded ad loaded with response : { ResponseId: ", 0), 0u)
            << Lines()[2];
        EXPECT_NE(Lines()[2].find(REWARDED), std::string::npos);
        EXPECT_TRUE(provider.HeldInterstitialAd() && provider.HeldRewardedAd());
    }
}

TEST_F(AdsProviderAdMobTests, AFailedLoadIsLoggedAndNotRetried)
{
    ads::AdNetworkBehaviour behaviour;
    behaviour.FailingAdUnits = {INTERSTITIAL, REWARDED};
    auto& provider = Make(behaviour);
    provider.InitializeAds();
    Settle();
    // The first call delivers the failures; the second gives a retry time to show itself, which
    // would add lines to the exact list below.
    Settle();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "[info] Loading the interstitial ad.", "[info] Loading the rewarded ad.",
                  "[error] Interstitial ad failed to load an ad with error : Code: 3, Message: No fill for "
                  "ad unit 'test-interstitial'",
                  "[error] Rewarded ad failed to load an ad with error : Code: 3, Message: No fill for ad "
                  "unit 'test-rewarded'"}));
    EXPECT_FALSE(provider.HeldInterstitialAd());

    Log.Clear();
    int callbacks = 0;
    // Neither callback is expected: a show without a loaded ad is reported by a signal and a log
    // line alone.
    provider.ShowRewardedAd(
        "bank_free_diamond", [&] { ++callbacks; }, [&] { ++callbacks; }, 0);
    ASSERT_EQ(Available().Fired().size(), 1u);
    EXPECT_EQ(Available().Fired()[0].Result, "not_available");
    EXPECT_EQ(Available().Fired()[0].AdType, "rewarded");
    // The signal carries the given level plus one, so 0 becomes 1 here, and 6 becomes 7 in the
    // next test.
    EXPECT_EQ(Available().Fired()[0].LevelNumber, 1) << "a level number of 0 is reported as 1";
    EXPECT_EQ(Lines(), std::vector<std::string>{"[error] Rewarded ad is not ready to be shown"});
    provider.ShowInterstitialAd([&] { ++callbacks; }, [&] { ++callbacks; });
    EXPECT_EQ(Lines().back(), "[error] Interstitial ad is not ready to be shown");
    // Lets a callback that was merely delayed run before the count is checked.
    Settle();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AdsProviderAdMobTests, ARewardedShowReportsStartAndWatchAndLoadsAgainAfterTheClose)
{
    auto& provider = Make();
    provider.InitializeAds();
    Settle();
    // Kept from before the show, because the provider holds a different ad once the replacement
    // has loaded.
    const auto firstAd = provider.HeldRewardedAd();
    // The test body runs on the main thread, so its id is the one the reward callback has to
    // match.
    const auto mainThread = std::this_thread::get_id();
    bool rewardedOnMain = false;
    int rewards = 0;
    Log.Clear();
    provider.ShowRewardedAd(
        "bank_free_diamond",
        [&] {
            ++rewards;
            rewardedOnMain = std::this_thread::get_id() == mainThread;
        },
        {}, 6);
    // Checked before Settle: availability is reported within the call itself, while start and
    // watch wait for the network's events.
    ASSERT_EQ(Available().Fired().size(), 1u);
    EXPECT_EQ(Available().Fired()[0].Result, "success") << "fired before the show";
    EXPECT_EQ(Available().Fired()[0].LevelNumber, 7);
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(rewardedOnMain);
    ASSERT_EQ(Started().Fired().size(), 1u);
    EXPECT_EQ(Started().Fired()[0].Result, "start");
    EXPECT_EQ(Started().Fired()[0].Placement, "bank_free_diamond");
    ASSERT_EQ(Watched().Fired().size(), 1u);
    EXPECT_EQ(Watched().Fired()[0].Result, "watched");
    EXPECT_TRUE(Watched().Fired()[0].Connection);
    EXPECT_EQ(Watched().Fired()[0].LevelNumber, 7);
    EXPECT_TRUE(firstAd->IsDestroyed()) << "the closed ad makes room for a new load";
    ASSERT_TRUE(provider.HeldRewardedAd());
    // Being non-null is not enough, as a provider that never reloaded would still hold the closed
    // ad.
    EXPECT_NE(provider.HeldRewardedAd(), firstAd);
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "Rewarded ad paid 1000 USD."));
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "Rewarded ad full screen content closed."));
}

TEST_F(AdsProviderAdMobTests, ARewardedAdClosedWithoutItsRewardStillReportsWatchedAndRunsNoCallback)
{
    ads::AdNetworkBehaviour behaviour;
    // The scripted show opens, is clicked and closes, with no reward event among them.
    behaviour.ShowEvents = {ads::AdEvent::FullScreenContentOpened, ads::AdEvent::Clicked,
                            ads::AdEvent::FullScreenContentClosed};
    auto& provider = Make(behaviour);
    // The network still loads and shows in this simulation; reachability affects only the
    // connection value reported in the signals.
    engine::Application::SetInternetReachable(false);
    provider.InitializeAds();
    Settle();
    int callbacks = 0;
    provider.ShowRewardedAd(
        "finish", [&] { ++callbacks; }, [&] { ++callbacks; }, 2);
    Settle();
    EXPECT_EQ(callbacks, 0);
    // The click and the close each fire the watched signal, so two arrive, told apart by their
    // result.
    ASSERT_EQ(Watched().Fired().size(), 2u);
    EXPECT_EQ(Watched().Fired()[0].Result, "clicked");
    EXPECT_EQ(Watched().Fired()[1].Result, "watched");
    EXPECT_FALSE(Watched().Fired()[1].Connection) << "no internet reachability";
    EXPECT_TRUE(provider.HeldRewardedAd()) << "a new rewarded load followed the close";
}

TEST_F(AdsProviderAdMobTests, AnAdThatFailsToOpenReportsCancelAndLoadsAgain)
{
    ads::AdNetworkBehaviour behaviour;
    behaviour.ShowEvents = {ads::AdEvent::FullScreenContentFailed};
    auto& provider = Make(behaviour);
    provider.InitializeAds();
    Settle();
    // Only the interstitial is remembered, to prove below that a failed opening brings in another
    // ad.
    const auto firstInterstitial = provider.HeldInterstitialAd();
    // The reward callbacks are empty here, so the failure path has to cope with a caller that
    // passes none.
    provider.ShowRewardedAd("finish", {}, {}, 0);
    provider.ShowInterstitialAd({}, {});
    // Cleared after both show calls but before Settle, so the two errors looked for below must
    // come from the delivered failures.
    Log.Clear();
    Settle();
    ASSERT_EQ(Started().Fired().size(), 1u);
    EXPECT_EQ(Started().Fired()[0].Result, "cancel");
    // An ad that never opened must not be counted as watched.
    EXPECT_TRUE(Watched().Fired().empty());
    EXPECT_TRUE(
        Log.Contains(LogLevel::Error, "Rewarded ad failed to open full screen content with error : "));
    EXPECT_TRUE(
        Log.Contains(LogLevel::Error, "Interstitial ad failed to open full screen content with error : "));
    EXPECT_NE(provider.HeldInterstitialAd(), firstInterstitial) << "a new interstitial load followed";
    // Needed besides the comparison above, which an empty holder would pass as well.
    EXPECT_TRUE(provider.HeldInterstitialAd());
}

TEST_F(AdsProviderAdMobTests, DisposeDestroysTheHeldAdsAndKeepsTheFields)
{
    auto& provider = Make();
    provider.InitializeAds();
    Settle();
    provider.DisposeAds();
    // The ads are destroyed but the provider still points to them, so a non-null ad does not mean
    // one that can be shown; CanShowAd tells the difference.
    ASSERT_TRUE(provider.HeldInterstitialAd() && provider.HeldRewardedAd());
    EXPECT_TRUE(provider.HeldInterstitialAd()->IsDestroyed());
    EXPECT_TRUE(provider.HeldRewardedAd()->IsDestroyed());
    EXPECT_FALSE(provider.HeldRewardedAd()->CanShowAd());
}

TEST_F(AdsProviderAdMobTests, TheGameReadsTheAdUnitsFromItsSettingsAsset)
{
    // Reads the real settings in place of the fixture's test ids. The values are not pinned, only
    // that they are filled in and that the two units differ, since equal units would mix up the
    // two kinds of ad.
    const auto settings = AdsProviderAdMobSettings::Load();
    EXPECT_FALSE(settings.InterstitialUnitId.empty());
    EXPECT_FALSE(settings.RewardedUnitId.empty());
    EXPECT_NE(settings.InterstitialUnitId, settings.RewardedUnitId);
    EXPECT_FALSE(settings.RequestKeyword.empty());
}

} // namespace
