/*
 * Tests the ads manager against a provider that writes down its calls and shows nothing. Make
 * builds and initialises a manager with a given number of bank shows, and level ends reach it as
 * signals over the fixture's bus. The tests follow two pieces of its state: the count of rewarded
 * bank shows left, and the level-finished flag with its pattern index, which moves on at the next
 * interstitial attempt.
 */
#include "game/Core/Ads/AdsManager.h"

#include "engine/signals/SignalBus.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Ads/IAdsProvider.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "game/Core/Signals/LevelFinishSignal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Core::UI::Ads;

// Records what the ad service asks of its provider.
class ProviderLog final : public IAdsProvider
{
public:
    void InitializeAds() override { Calls.push_back("InitializeAds"); }
    void DisposeAds() override { Calls.push_back("DisposeAds"); }
    // The callbacks are dropped, so a callback that runs in a test must have been called by the
    // manager itself.
    void ShowInterstitialAd(std::function<void()> /*onSuccess*/, std::function<void()> /*onFailure*/) override
    {
        Calls.push_back("ShowInterstitialAd");
    }
    void ShowRewardedAd(const std::string& placement, std::function<void()> /*onSuccess*/,
                        std::function<void()> /*onFailure*/, int levelNumber) override
    {
        // Placement and level number go into the entry, giving for example "ShowRewardedAd
        // bank_free_diamond 4", so one string comparison checks both.
        Calls.push_back("ShowRewardedAd " + placement + " " + std::to_string(levelNumber));
    }
    std::vector<std::string> Calls;
};

class AdsManagerTests : public ::testing::Test
{
protected:
    // The signals are declared before Make lets a manager subscribe to them or FinishLevel fires
    // one.
    AdsManagerTests() { Core::Game::Installers::GameInstaller::DeclareSignals(Bus); }

    AdsManager& Make(int bankRewardedShows)
    {
        Config = AdsConfig(bankRewardedShows, 5, {true, false}, 2.0f);
        // The new manager is built before the assignment destroys the previous one, so tests that
        // call Make repeatedly dispose the old one first to end its subscription.
        Manager = std::make_unique<AdsManager>(Provider, Config, Bus);
        Manager->Initialize();
        return *Manager;
    }
    void FinishLevel(bool win) { Bus.TryFire(Core::Signals::LevelFinishSignal(win, 3)); }

    engine::signals::SignalBus Bus;
    ProviderLog Provider;
    AdsConfig Config;
    // Declared last and so destroyed first, while the bus and the provider it was given still
    // exist.
    std::unique_ptr<AdsManager> Manager;
};

TEST_F(AdsManagerTests, StartsTheProviderAndTakesTheBankShowsOnce)
{
    AdsManager& ads = Make(2);
    EXPECT_EQ(Provider.Calls, std::vector<std::string>{"InitializeAds"});
    EXPECT_EQ(ads.BankRewardedShowsAvailable(), 2);
    EXPECT_TRUE(ads.BankRewardedShowAvailable());
    EXPECT_EQ(Bus.SubscriberCount<Core::Signals::LevelFinishSignal>(), 1u);

    ads.Dispose();
    EXPECT_EQ(Provider.Calls.back(), "DisposeAds");
    EXPECT_EQ(Bus.SubscriberCount<Core::Signals::LevelFinishSignal>(), 0u) << "unsubscribed when disposed";
}

TEST_F(AdsManagerTests, NoBankShowsMeansNoRewardedRowForTheRun)
{
    // A negative count has to be treated like zero, since the count can fall below zero, as the
    // last test shows.
    for (int shows : {0, -1})
    {
        EXPECT_FALSE(Make(shows).BankRewardedShowAvailable()) << shows;
        Manager->Dispose();
    }
}

TEST_F(AdsManagerTests, TheFirstHomeSetUpOfARunChangesNothing)
{
    AdsManager& ads = Make(1);
    // No level has ended yet, so the pattern index must stay at its starting 0.
    ads.TryShowLevelFinishInterstitial();
    EXPECT_FALSE(ads.LevelFinished());
    EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 0);
}

TEST_F(AdsManagerTests, ALevelEndIsCountedOnceAtTheNextHomeSetUp)
{
    for (bool win : {true, false})
    {
        AdsManager& ads = Make(1);
        FinishLevel(win);
        // The second end only sets a flag that is already set; the index therefore goes from 0 to
        // 1 and not to 2.
        FinishLevel(win);
        EXPECT_TRUE(ads.LevelFinished());
        int callbacks = 0;
        ads.TryShowLevelFinishInterstitial([&] { ++callbacks; }, [&] { ++callbacks; });
        EXPECT_FALSE(ads.LevelFinished()) << "win " << win;
        EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 1) << "two ends before one set-up count once";
        ads.TryShowLevelFinishInterstitial();
        EXPECT_EQ(ads.LevelFinishInterstitialPatternIndex(), 1) << "no new level end, no change";
        EXPECT_EQ(callbacks, 0) << "neither callback runs";
        // The single entry is the InitializeAds made by Make.
        EXPECT_EQ(Provider.Calls.size(), 1u) << "no ad is shown";
        Manager->Dispose();
        // The provider is shared by both rounds, so its log is emptied to let the size check hold
        // again.
        Provider.Calls.clear();
    }
}

TEST_F(AdsManagerTests, ARewardedShowUsesUpABankShowWhateverItsOutcome)
{
    AdsManager& ads = Make(1);
    ads.ShowRewarded("bank_free_diamond", {}, {}, 4);
    EXPECT_EQ(Provider.Calls.back(), "ShowRewardedAd bank_free_diamond 4");
    EXPECT_EQ(ads.BankRewardedShowsAvailable(), 0);
    EXPECT_FALSE(ads.BankRewardedShowAvailable());
    // Asking again with none left still takes one off: 1, then 0, then -1.
    ads.ShowRewarded("bank_free_diamond", {}, {}, 4);
    EXPECT_EQ(ads.BankRewardedShowsAvailable(), -1) << "not limited below";
}

} // namespace
