/*
 * Drives a sandbox store through whole runs of an app: initialise, buy, answer deliveries, close,
 * and open again on the same data directory. The store saves on its own thread and speaks to the
 * listener while the runtime is stepped, so a test lets both take turns before it checks what the
 * listener recorded. What carries over from one run to the next is sandboxStore.json, which holds
 * purchases until they are confirmed. Destroying the store stands for the end of a run, and the
 * fault tests make successive calls of a save fail.
 */
#include "engine/sdk/store/SandboxStore.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/FaultStepping.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace engine::sdk::store;

// A store listener that records what the store tells it and answers deliveries as told.
class RecordingListener final : public IStoreListener
{
public:
    // Only addresses are kept, so they may be used no longer than the store that passed them
    // lives. A Controller still null is how the tests see that initialisation did not succeed.
    void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) override
    {
        Controller = &controller;
        Extensions = &extensions;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override { Failures.push_back(reason); }
    // Both overloads record into the same list, so a test need not know which of them the store
    // calls.
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& /*message*/) override
    {
        Failures.push_back(reason);
    }
    // Answer is read at the moment of delivery, so a test must set it before the step that hands
    // the purchase in. The product is copied, which lets tests compare it after the store is gone.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) override
    {
        Delivered.push_back(purchaseEvent.PurchasedProduct);
        return Answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) override
    {
        Failed.emplace_back(product.Definition.Id, failureReason);
    }
    void OnPurchasesConfirmed(const std::vector<std::string>& transactionIds) override
    {
        Confirmed.push_back(transactionIds);
    }
    void OnUnconfirmedPurchasesListed(const std::vector<std::string>& transactionIds) override
    {
        Listed.push_back(transactionIds);
    }

    IStoreController* Controller = nullptr;
    IExtensionProvider* Extensions = nullptr;
    std::vector<InitializationFailureReason> Failures;
    std::vector<Product> Delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> Failed;
    // Each report of purchases recorded confirmed, and each start's list of those held.
    std::vector<std::vector<std::string>> Confirmed;
    std::vector<std::vector<std::string>> Listed;
    // Complete ends a purchase at its first delivery, while Pending leaves it held until
    // ConfirmPendingPurchase or a later run.
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;
};

// "retired" is listed but marked unavailable, and "unlisted" from the default ids is absent on
// purpose, which gives the tests both kinds of product that cannot be bought.
ProductCatalog Catalog()
{
    ProductCatalog catalog;
    catalog.products = {{"coins", ProductType::Consumable, "$0.99", "USD", true},
                        {"gems", ProductType::Consumable, "$1.99", "USD", true},
                        {"retired", ProductType::Consumable, "$2.99", "USD", false}};
    return catalog;
}

// Products are added in the order of ids, and that order is what the store's product list is
// checked against. An empty list gives a configuration without products.
ConfigurationBuilder Builder(const std::vector<std::string>& ids)
{
    auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance(AppStore::GooglePlay));
    for (const auto& id : ids)
    {
        builder.AddProduct(id, ProductType::Consumable);
    }
    return builder;
}

// Holds what outlives a single run: the data directory, the runtime and the listener. Tests keep
// their stores as locals, so a store is destroyed before the listener it was given.
class SandboxStoreTests : public ::testing::Test
{
protected:
    // A store as one run of the app makes it, initialised with the listener.
    std::unique_ptr<SandboxStore> Open(SandboxStoreSettings settings = {},
                                       std::vector<std::string> ids = {"coins", "gems", "retired",
                                                                       "unlisted"})
    {
        // Clears the records of an earlier run and also puts Answer back to Complete. A test that
        // wants Pending therefore sets it after Open, and purchases handed in again during Open
        // are answered Complete.
        Listener = RecordingListener();
        auto store = std::make_unique<SandboxStore>(Catalog(), std::move(settings));
        store->Initialize(Listener, Builder(ids));
        Settle(*store);
        return store;
    }
    // Alternates between the store's thread and the main thread. One round is not enough: a
    // delivery made in one step is answered there, the confirmation then has to be saved on the
    // store's thread, and its report needs a further step.
    void Settle(SandboxStore& store)
    {
        for (int i = 0; i < 4; ++i)
        {
            store.WaitUntilIdle();
            Runtime.Step(1.0f / 60.0f);
        }
    }
    // The result of WithId is dereferenced unchecked, so id must be one of the configured ids,
    // though it may be a product that is unavailable.
    void Buy(SandboxStore& store, const std::string& id)
    {
        store.InitiatePurchase(*store.Products().WithId(id));
        Settle(store);
    }

    // Members are built in this order and destroyed in reverse, so the directory exists before the
    // runtime starts and is still there when it ends.
    cafe::test::TempDataDir Data;
    engine::Runtime Runtime;
    RecordingListener Listener;
};

TEST_F(SandboxStoreTests, ProductsComeFromTheCatalogInConfigurationOrder)
{
    auto store = Open();
    ASSERT_NE(Listener.Controller, nullptr);
    const auto& all = Listener.Controller->Products().All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].Definition.Id, "coins");
    EXPECT_EQ(all[0].Metadata.LocalizedPriceString, "$0.99");
    EXPECT_EQ(all[0].Metadata.IsoCurrencyCode, "USD");
    EXPECT_TRUE(all[0].AvailableToPurchase);
    EXPECT_FALSE(all[2].AvailableToPurchase) << "the catalog marks it unavailable";
    EXPECT_FALSE(all[3].AvailableToPurchase) << "a configured product the catalog does not list";
    // Without a catalog entry there is no price to show, so the string stays empty instead of
    // taking some default.
    EXPECT_TRUE(all[3].Metadata.LocalizedPriceString.empty());
}

TEST_F(SandboxStoreTests, ASettingWithholdsAProduct)
{
    SandboxStoreSettings settings;
    // The catalog itself offers "gems", so only this setting can be the reason for the refusal
    // below.
    settings.UnavailableProducts = {"gems"};
    auto store = Open(settings);
    EXPECT_FALSE(store->Products().WithId("gems")->AvailableToPurchase);
    store->InitiatePurchase(*store->Products().WithId("gems"));
    Settle(*store);
    ASSERT_EQ(Listener.Failed.size(), 1u);
    EXPECT_EQ(Listener.Failed[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_TRUE(Listener.Delivered.empty());
}

TEST_F(SandboxStoreTests, AConfigurationWithoutProductsFailsToInitialise)
{
    // The second argument replaces the default ids with none. The store then reports a reason and
    // never hands over a controller.
    auto store = Open({}, {});
    EXPECT_EQ(Listener.Controller, nullptr);
    EXPECT_EQ(Listener.Failures,
              std::vector<InitializationFailureReason>{InitializationFailureReason::NoProductsAvailable});
}

TEST_F(SandboxStoreTests, APurchaseBeforeInitialisationFails)
{
    SandboxStore store(Catalog(), {});
    Product product;
    // Built by hand, because no controller has been handed over from which to take the product.
    product.Definition.Id = "coins";
    store.Initialize(Listener, Builder({"coins"}));
    // Initialize has been called, but the runtime has not stepped since, so the listener cannot
    // have been told yet. Stepping before this line would turn it into an ordinary purchase.
    store.InitiatePurchase(product); // the store has not told the listener it is ready yet
    Settle(store);
    ASSERT_EQ(Listener.Failed.size(), 1u);
    EXPECT_EQ(Listener.Failed[0].second, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(SandboxStoreTests, OutcomesFollowTheSetting)
{
    // One row per outcome with the counts expected after a single purchase. Defer still delivers
    // once, but with the payment open, so it differs from Deliver only in PaymentPending.
    struct Case
    {
        PurchaseOutcome Outcome;
        std::size_t Delivered;
        bool PaymentPending;
        std::size_t Failed;
    };
    for (const Case& c : {Case{PurchaseOutcome::Deliver, 1, false, 0},
                          Case{PurchaseOutcome::Defer, 1, true, 0}, Case{PurchaseOutcome::Fail, 0, false, 1}})
    {
        SandboxStoreSettings settings;
        settings.Outcome = c.Outcome;
        // Open starts with an empty listener, so the counts below belong to this case alone.
        auto store = Open(settings);
        Buy(*store, "gems");
        SCOPED_TRACE(static_cast<int>(c.Outcome));
        ASSERT_EQ(Listener.Delivered.size(), c.Delivered);
        EXPECT_EQ(Listener.Failed.size(), c.Failed);
        if (c.Delivered > 0)
        {
            const Product& delivered = Listener.Delivered[0];
            EXPECT_EQ(delivered.Definition.Id, "gems");
            EXPECT_FALSE(delivered.TransactionId.empty());
            // The Google Play extension must agree with the outcome: deferred for Defer, not
            // deferred for Deliver.
            EXPECT_EQ(Listener.Extensions->GooglePlayStoreExtensions().IsPurchasedProductDeferred(delivered),
                      c.PaymentPending);
        }
        else
        {
            EXPECT_EQ(Listener.Failed[0].second, PurchaseFailureReason::PaymentDeclined);
        }
        // The store is closed before its file is removed, so the next case starts with no purchase
        // held over from this one.
        store.reset();
        std::filesystem::remove(Data.File("sandboxStore.json"));
    }
}

TEST_F(SandboxStoreTests, ACompletedPurchaseIsNotHandedInAgain)
{
    {
        // The inner block ends the first run. The default answer is Complete, so the purchase is
        // confirmed before the store is destroyed.
        auto store = Open();
        Buy(*store, "coins");
        ASSERT_EQ(Listener.Delivered.size(), 1u);
    }
    auto store = Open();
    EXPECT_TRUE(Listener.Delivered.empty()) << "a confirmed purchase is over";
}

// The app confirms a purchase it answered Pending once it has taken it; the listener hears of a
// confirmation only once the file holds it, and each start lists the purchases still held.
TEST_F(SandboxStoreTests, ConfirmationsAreReportedOnceRecordedAndEachStartListsThePurchasesHeld)
{
    // Kept outside the block because the second Open clears the listener, and the transaction ids
    // are still needed to check what the file and the next run hold.
    std::vector<Product> delivered;
    {
        auto store = Open();
        EXPECT_EQ(Listener.Listed, std::vector<std::vector<std::string>>{{}})
            << "nothing held at the first start";
        // Set after Open, which would have put it back to Complete. The three purchases now stay
        // held as coins, gems, coins at indexes 0, 1 and 2.
        Listener.Answer = PurchaseProcessingResult::Pending;
        Buy(*store, "coins");
        Buy(*store, "gems");
        Buy(*store, "coins");
        delivered = Listener.Delivered;
        ASSERT_EQ(delivered.size(), 3u);

        // The fault must stay set until Settle has let the store's thread do its write. Clearing
        // it straight after the confirmation could let that write succeed.
        engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::Write);
        store->ConfirmPendingPurchase(delivered[0]);
        Settle(*store);
        engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None);
        EXPECT_TRUE(Listener.Confirmed.empty()) << "a confirmation the file lost is not reported";

        // The confirmation that failed is made again, which shows that the purchase was still held
        // after the lost write. Index 1 is left alone so that one purchase remains for the next
        // run.
        store->ConfirmPendingPurchase(delivered[0]);
        store->ConfirmPendingPurchase(delivered[2]);
        Settle(*store);
        // The store's thread may take the two in one write or in two, as they arrive.
        std::vector<std::string> confirmed;
        for (const auto& batch : Listener.Confirmed)
        {
            confirmed.insert(confirmed.end(), batch.begin(), batch.end());
        }
        // Joining the batches makes {a, c} and {a}, {c} compare alike, while a missing, repeated
        // or reordered id still fails.
        EXPECT_EQ(confirmed,
                  (std::vector<std::string>{delivered[0].TransactionId, delivered[2].TransactionId}))
            << "each confirmation reported once, once the file holds it";
    }
    const std::string file = cafe::test::ReadFile(Data.File("sandboxStore.json"));
    EXPECT_EQ(file.find(delivered[0].TransactionId), std::string::npos) << file;
    auto store = Open();
    ASSERT_EQ(Listener.Delivered.size(), 1u);
    EXPECT_EQ(Listener.Delivered[0].TransactionId, delivered[1].TransactionId);
    // One list for this start, with one id in it: of the three purchases two were confirmed,
    // leaving index 1.
    EXPECT_EQ(Listener.Listed, std::vector<std::vector<std::string>>{{delivered[1].TransactionId}});
}

TEST_F(SandboxStoreTests, UnconfirmedPurchasesSurviveARestartAndAreHandedInAgain)
{
    std::string transaction;
    {
        auto store = Open();
        // Leaves the purchase unconfirmed when the block ends, so only the file can bring it back.
        Listener.Answer = PurchaseProcessingResult::Pending;
        Buy(*store, "coins");
        ASSERT_EQ(Listener.Delivered.size(), 1u);
        transaction = Listener.Delivered[0].TransactionId;
    }
    {
        // Opening resets the answer to Complete, so this second delivery also confirms the
        // purchase, and the third run has nothing to hand in.
        auto store = Open();
        ASSERT_EQ(Listener.Delivered.size(), 1u) << "handed in again after the store initialises";
        EXPECT_EQ(Listener.Delivered[0].TransactionId, transaction);
        EXPECT_EQ(Listener.Delivered[0].Definition.Id, "coins");
    }
    auto store = Open();
    EXPECT_TRUE(Listener.Delivered.empty()) << "answered complete the second time, so confirmed";
}

TEST_F(SandboxStoreTests, APurchaseTheAppNeverAnsweredIsKept)
{
    {
        auto store = Open();
        store->InitiatePurchase(*store->Products().WithId("gems"));
        // Waits for the store's thread but takes no step of the runtime, so the purchase is saved
        // while the listener has heard nothing. Using Settle here would deliver it and defeat the
        // test.
        store->WaitUntilIdle(); // the app ends before the delivery reaches it
    }
    auto store = Open();
    ASSERT_EQ(Listener.Delivered.size(), 1u);
    EXPECT_EQ(Listener.Delivered[0].Definition.Id, "gems");
}

TEST_F(SandboxStoreTests, DeferredPaymentsSettleLaterAndAreHandedInWithThePaymentDone)
{
    SandboxStoreSettings deferred;
    deferred.Outcome = PurchaseOutcome::Defer;
    {
        auto store = Open(deferred);
        Listener.Answer = PurchaseProcessingResult::Pending;
        Buy(*store, "gems");
        ASSERT_EQ(Listener.Delivered.size(), 1u);
        EXPECT_TRUE(Listener.Delivered[0].PaymentPending);
        // Settling hands the same transaction in a second time, now with the payment done. An app
        // must therefore recognise it by TransactionId and not count it as a new purchase.
        store->SettleDeferredPayments();
        Settle(*store);
        ASSERT_EQ(Listener.Delivered.size(), 2u) << "settled within the run";
        EXPECT_FALSE(Listener.Delivered[1].PaymentPending);
        EXPECT_EQ(Listener.Delivered[1].TransactionId, Listener.Delivered[0].TransactionId);
        Listener.Answer = PurchaseProcessingResult::Pending;
        Buy(*store, "coins"); // deferred again, and left so at the end of the run
    }
    // Two are expected: gems, settled but never confirmed, and coins, whose payment was still open
    // when the run ended. This run uses default settings, so nothing here asks for deferral.
    auto store = Open();
    ASSERT_EQ(Listener.Delivered.size(), 2u) << "both purchases are still unconfirmed";
    for (const auto& product : Listener.Delivered)
    {
        EXPECT_FALSE(product.PaymentPending) << product.Definition.Id << ": settled while the app was closed";
    }
}

TEST_F(SandboxStoreTests, ABrokenPurchasesFileIsKeptAside)
{
    // JSON cut off in the middle of the array, as an interrupted write might leave it.
    cafe::test::WriteFile(Data.File("sandboxStore.json"), "{\"UnconfirmedPurchases\": [");
    // Capturing starts before Open, because the message is logged while the store starts.
    engine::LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sandboxStore.json is not a purchases file"));
    // The unreadable bytes are kept exactly as they were, under another name, so purchases in them
    // could still be recovered by hand.
    EXPECT_EQ(cafe::test::ReadFile(Data.File("sandboxStore.json.broken")), "{\"UnconfirmedPurchases\": [");
    ASSERT_NE(Listener.Controller, nullptr) << "the store still starts";
}

TEST_F(SandboxStoreTests, ATransactionListedTwiceIsHandedInOnce)
{
    // Three entries but two transactions: the last repeats "7-1" with another product. The first
    // entry wins, so "7-1" arrives as coins, "7-2" as gems, and the third entry only causes the
    // warning.
    cafe::test::WriteFile(Data.File("sandboxStore.json"),
                          R"({"UnconfirmedPurchases": [{"TransactionId": "7-1", "ProductId": "coins"},
                                                       {"TransactionId": "7-2", "ProductId": "gems"},
                                                       {"TransactionId": "7-1", "ProductId": "gems"}]})");
    engine::LogCapture log;
    auto store = Open();
    ASSERT_EQ(Listener.Delivered.size(), 2u);
    EXPECT_EQ(Listener.Delivered[0].TransactionId, "7-1");
    EXPECT_EQ(Listener.Delivered[0].Definition.Id, "coins") << "the first entry of the transaction";
    EXPECT_EQ(Listener.Delivered[1].TransactionId, "7-2");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "sandboxStore.json lists transaction '7-1' more than once"));
}

// The purchases file is saved from the store's own thread: every call of that save fails in
// turn, and the purchase already kept is never lost, no temporary file stays, the failure is
// logged once on the main thread and the store goes on selling.
class SandboxStoreFaultStepTests : public SandboxStoreTests, public ::testing::WithParamInterface<int>
{
protected:
    // Clears the injected fault even when an ASSERT leaves the test early. Otherwise a fault still
    // set could fail a save in a later test.
    void TearDown() override { engine::AtomicFile::FailCallForTesting(0, 0); }
};

// First a normal run leaves one unconfirmed purchase in the file. Then buying gems is repeated
// with a failing call in its save, and after each failure the old purchase must still be readable
// and the new one refused. The parameter is the disk error the failing call reports.
TEST_P(SandboxStoreFaultStepTests, EveryFailedCallOfASaveKeepsTheKeptPurchase)
{
    const int error = GetParam();
    const std::string file = Data.File("sandboxStore.json");
    std::string kept;
    {
        auto store = Open();
        Listener.Answer = PurchaseProcessingResult::Pending;
        Buy(*store, "coins");
        ASSERT_EQ(Listener.Delivered.size(), 1u);
        kept = Listener.Delivered[0].TransactionId;
    }
    // Read once the store is closed, this is the starting state that reopen puts back, so that one
    // failed save cannot influence the next.
    const std::string oldBytes = cafe::test::ReadFile(file);
    ASSERT_NE(oldBytes.find(kept), std::string::npos);

    std::unique_ptr<SandboxStore> store;
    // The old store goes first, before its file is rewritten and the listener replaced. Answer is
    // set before Initialize because the kept purchase is handed in during Settle. With the default
    // Complete it would be confirmed and leave the file, and there would be nothing left to
    // protect.
    const auto reopen = [&] {
        // Opened like Open(), but the kept purchase handed in again is left unconfirmed.
        store.reset();
        cafe::test::WriteFile(file, oldBytes);
        Listener = RecordingListener();
        Listener.Answer = PurchaseProcessingResult::Pending;
        store = std::make_unique<SandboxStore>(Catalog(), SandboxStoreSettings{});
        store->Initialize(Listener, Builder({"coins", "gems"}));
        Settle(*store);
    };
    reopen();
    std::vector<std::string> errors;
    const int faults = support::StepFaultsThroughSave(
        error,
        [&] {
            // The capture lives for one purchase only, so errors holds the lines of that save and
            // is overwritten by the next.
            engine::LogCapture log;
            Buy(*store, "gems");
            errors = log.Messages(engine::LogLevel::Error);
        },
        [&](int n) {
            SCOPED_TRACE("call " + std::to_string(n));
            ASSERT_EQ(errors.size(), 1u) << "one failure, one line";
            EXPECT_NE(errors.front().find(file), std::string::npos) << errors.front();
            const std::string now = cafe::test::ReadFile(file);
            EXPECT_NE(now.find(kept), std::string::npos) << "the kept purchase is never lost: " << now;
            EXPECT_NO_THROW((void)engine::ParseJson(now)) << now;
            EXPECT_FALSE(support::TemporaryFileLeft(file));
            // reopen has already delivered the kept coins purchase, so the last entry must still
            // be that one. Selling gems without a saved record would let the purchase vanish if
            // the app ended now.
            EXPECT_NE(Listener.Delivered.back().Definition.Id, "gems")
                << "a purchase that a kill could lose is not handed in";
            ASSERT_EQ(Listener.Failed.size(), 1u);
            EXPECT_EQ(Listener.Failed[0], std::make_pair(std::string("gems"), PurchaseFailureReason::Unknown))
                << "it fails instead, so nothing is paid for";
            // Back to the old file, a new store and an empty listener before the next call is made
            // to fail.
            reopen();
        });
    // A lower bound, so the test cannot pass by having stepped through hardly any calls.
    EXPECT_GE(faults, 7);
    // errors still holds the lines of the last purchase made, which must have gone through without
    // a failure.
    EXPECT_TRUE(errors.empty());
    support::ReportFaultFigure("sandboxStore.json", error, faults);
}

// Runs the test once for each error in SAVE_ERRORS and names each run after its error.
INSTANTIATE_TEST_SUITE_P(DiskErrors, SandboxStoreFaultStepTests, ::testing::ValuesIn(support::SAVE_ERRORS),
                         [](const auto& info) { return std::string(support::ErrorName(info.param)); });

} // namespace
