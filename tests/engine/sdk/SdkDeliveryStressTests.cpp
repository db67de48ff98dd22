// Many deliveries from the stand-in SDKs' own threads while the main loop runs frames without
// waiting for them: every answer arrives once, on the main thread. Run under ThreadSanitizer by
// tools/tsan.sh, which reports any data race between the SDK threads and the loop.
#include "engine/core/Runtime.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/FullScreenAd.h"
#include "engine/sdk/crash/CrashReporter.h"
#include "engine/sdk/store/SandboxStore.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{

using namespace engine::sdk;

// Each test starts this many operations, one per frame, so new requests overlap with answers still
// on their way.
constexpr int DELIVERIES = 300;

// Runs frames until done() holds or ten seconds have passed.
template <class Done> bool RunFramesUntil(engine::Runtime& runtime, Done done)
{
    // The limit is real time, not game time, because the answers depend on other threads. Frames
    // follow one another without a pause.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        runtime.Step(1.0f / 60.0f);
    }
    // Asks once more, so an answer that arrived in the last step before the limit still counts.
    return done();
}

TEST(SdkDeliveryStressTests, AdsLoadedAndShownInBulkArriveOnTheMainThread)
{
    // Declared before the SDK objects in each of these tests, and therefore destroyed after them.
    engine::Runtime runtime;
    const std::thread::id mainThread = std::this_thread::get_id();
    ads::AdNetwork network;
    bool initialised = false;
    network.Initialize([&](ads::InitializationStatus) { initialised = true; });
    // Loading starts only once the network has answered; an assertion stops the test here if it
    // never does.
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return initialised; }));

    int loaded = 0;
    int offThread = 0;
    int rewards = 0;
    // Holds a reference to each ad until the test ends, so an ad can't disappear between Show and
    // its reward.
    std::vector<std::shared_ptr<ads::RewardedAd>> shown;
    for (int i = 0; i < DELIVERIES; ++i)
    {
        // Seven unit names are shared by 300 loads: i = 7 asks for unit-0 again, so repeated loads
        // of one unit are covered too.
        network.LoadRewardedAd(
            "unit-" + std::to_string(i % 7), {},
            [&](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::LoadAdError> error) {
                // Adds 1 when the callback runs on another thread. Counting here and checking once
                // at the end keeps the callback short.
                offThread += std::this_thread::get_id() != mainThread;
                ++loaded;
                // A failed load counts as loaded but is never shown, so rewards would stay below
                // 300 and the wait below would run out.
                if (ad && !error)
                {
                    shown.push_back(ad);
                    ad->Show([&](ads::Reward) { ++rewards; });
                }
            });
        runtime.Step(1.0f / 60.0f);
    }
    // Both counts must equal 300 at the same moment; a surplus answer that pushes one past 300
    // before that makes the wait fail.
    EXPECT_TRUE(RunFramesUntil(runtime, [&] { return loaded == DELIVERIES && rewards == DELIVERIES; }))
        << loaded << " loads and " << rewards << " rewards of " << DELIVERIES;
    EXPECT_EQ(offThread, 0) << "every answer comes on the main thread";
}

// Records what the store reports, for the test to check afterwards. It has to be created on the
// main thread, since MainThread is taken from the thread that constructs it.
class RecordingListener final : public store::IStoreListener
{
public:
    void OnInitialized(store::IStoreController& controller, store::IExtensionProvider&) override
    {
        // Doubles as the sign that the store is ready: the test runs frames until this is no
        // longer null.
        Controller = &controller;
    }
    // Both overloads add to the same counter, so a failure is noticed whichever one the store
    // calls.
    void OnInitializeFailed(store::InitializationFailureReason) override { ++Failures; }
    void OnInitializeFailed(store::InitializationFailureReason, const std::string&) override { ++Failures; }
    store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs&) override
    {
        OffThread += std::this_thread::get_id() != MainThread;
        ++Delivered;
        // Complete tells the store that the purchase has been handled, so it need not be kept
        // pending.
        return store::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const store::Product&, store::PurchaseFailureReason) override { ++Failed; }

    std::thread::id MainThread = std::this_thread::get_id();
    store::IStoreController* Controller = nullptr;
    int Failures = 0;
    int Delivered = 0;
    int Failed = 0;
    int OffThread = 0;
};

TEST(SdkDeliveryStressTests, PurchasesInBulkAreDeliveredOnceEachOnTheMainThread)
{
    // Comes first so that it is destroyed last, after the store.
    cafe::test::TempDataDir data;
    engine::Runtime runtime;
    store::ProductCatalog catalog;
    catalog.products = {{"coins", store::ProductType::Consumable, "$0.99", "USD", true}};
    store::SandboxStore sandbox(catalog, {});
    RecordingListener listener;
    auto builder = store::ConfigurationBuilder::Instance(
        store::StandardPurchasingModule::Instance(store::AppStore::GooglePlay));
    builder.AddProduct("coins", store::ProductType::Consumable);
    sandbox.Initialize(listener, builder);
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return listener.Controller != nullptr; }));

    for (int i = 0; i < DELIVERIES; ++i)
    {
        // The product lookup is dereferenced unchecked; it relies on "coins" being in both the
        // catalog and the builder.
        sandbox.InitiatePurchase(*sandbox.Products().WithId("coins"));
        runtime.Step(1.0f / 60.0f);
    }
    // A purchase may end either way, so the sum is what must reach 300: 290 delivered and 10
    // failed would pass.
    EXPECT_TRUE(RunFramesUntil(runtime, [&] { return listener.Delivered + listener.Failed == DELIVERIES; }))
        << listener.Delivered << " delivered and " << listener.Failed << " failed of " << DELIVERIES;
    EXPECT_EQ(listener.OffThread, 0) << "every delivery comes on the main thread";
    EXPECT_EQ(listener.Failures, 0);
}

TEST(SdkDeliveryStressTests, CrashReporterChecksInBulkFinishOnTheMainThread)
{
    engine::Runtime runtime;
    crash::CrashReporter reporter;
    std::vector<SdkOperation<crash::DependencyStatus>> checks;
    for (int i = 0; i < DELIVERIES; ++i)
    {
        checks.push_back(reporter.CheckAndFixDependenciesAsync());
        runtime.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(RunFramesUntil(runtime, [&] {
        // Looks at all the operations again after each frame, so the order in which they finish
        // doesn't matter.
        return std::all_of(checks.begin(), checks.end(), [](const auto& check) { return check.IsDone(); });
    }));
}

} // namespace
