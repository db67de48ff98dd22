/*
 * Runs the purchase service against a real store object, consumables manager and files, and checks
 * that a purchase is credited once to the product that was delivered. A tap goes through
 * InitiatePurchase to the store's own thread, the delivery reaches the manager in a later frame,
 * the credit is saved in playerProfile.json, and the confirmation goes back to the store, which
 * drops the entry from testStore.json. Those two files are the state that outlives a run, so tests
 * imitate restarts by replacing the manager and imitate kills by stopping between two of these
 * steps. How far a test lets things get depends on whether it waits for the store's thread, steps
 * a frame, or does both through Settle.
 */
#include "game/Core/Game/Purchases/IAPManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/sdk/services/OnlineServices.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace Core::Game::Purchases;
using Core::Consumables::ConsumableType;
using engine::LogLevel;
namespace store = engine::sdk::store;

// The bank's packs, as ProductsConfig lists them (the catalog sells the same four IDs).
const ProductConfigItem COINS_SMALL{"coins_small", 0.99f, ConsumableType::Coin, 500};
const ProductConfigItem COINS_LARGE{"coins_large", 4.99f, ConsumableType::Coin, 3000};
const ProductConfigItem DIAMONDS_SMALL{"diamonds_small", 1.99f, ConsumableType::Diamond, 20};
const ProductConfigItem DIAMONDS_LARGE{"diamonds_large", 9.99f, ConsumableType::Diamond, 120};

// The project and its consumables last for the whole test, while the manager is replaced on each
// Open. A balance therefore carries over from one simulated app run to the next, and expected
// totals add up across runs.
class IAPManagerTests : public ::testing::Test
{
protected:
    IAPManagerTests() { Project.Start(); }
    // One test points the process-wide asset catalog at a folder of its own. Resetting it here
    // keeps that choice from reaching the next test. This body runs before the members are
    // destroyed, so the manager is still alive at this point.
    ~IAPManagerTests() override { engine::assets::AssetCatalog::Reset(); }

    // A store service of one app run, with its own purchases file, started and settled.
    IAPManager& Open(store::PurchaseOutcome outcome = store::PurchaseOutcome::Deliver, bool settle = true,
                     std::string servicesFailure = {})
    {
        // The old manager has to be gone before its successor is built. Otherwise two stores would
        // have the same purchases file open, and the new run would not start from what the old one
        // left on disk.
        Manager.reset();
        IAPManagerPlatform platform;
        platform.OnlineServices =
            std::make_shared<engine::sdk::services::OnlineServices>(std::move(servicesFailure));
        platform.StoreSettings.Outcome = outcome;
        platform.StoreSettings.PurchasesFile = "testStore.json";
        Manager = std::make_unique<IAPManager>(Products, Consumables(), std::move(platform));
        Manager->Initialize();
        // Without settling, the caller gets a manager whose start-up has not finished, which is
        // how tests reach the state before the store is ready.
        if (settle)
        {
            Settle();
        }
        return *Manager;
    }
    // Steps the main loop by one sixtieth of a second. Deliveries are handled inside such a step,
    // so a test that waits for the store's thread without calling this leaves a purchase made but
    // not yet credited.
    void Frame() { Project.Runtime().Step(1.0f / 60.0f); }
    // Alternates between letting the store's thread finish and letting the main loop take up the
    // result. One round is not enough: a frame that credits a purchase gives the store a
    // confirmation to record, and the outcome of that needs another frame.
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            // There is no store yet during the first frames of a start-up, or after a start that
            // failed early, so the pointer is looked up again in each round.
            if (Manager->Store() != nullptr)
            {
                Manager->Store()->WaitUntilIdle();
            }
            Frame();
        }
    }
    Core::Consumables::ConsumablesManager& Consumables()
    {
        return Project.Resolve<Core::Consumables::ConsumablesManager>();
    }
    // Reads the profile from disk, so expectations on it cover what was saved and not merely the
    // balance in memory.
    std::string ProfileFile() { return cafe::test::ReadFile(Project.Data().File("playerProfile.json")); }
    std::string StoreFile() { return cafe::test::ReadFile(Project.Data().File("testStore.json")); }
    // A purchases file holding these unconfirmed purchases (transaction, product).
    void WriteStoreFile(const std::vector<std::pair<std::string, std::string>>& purchases)
    {
        std::string text = "{\"UnconfirmedPurchases\": [";
        for (const auto& [transaction, product] : purchases)
        {
            // The binding refers to the element itself, so its address equals that of the first
            // element in the first pass alone; that entry gets no comma and later ones do. With an
            // empty list the body never runs, so front() is not called on an empty vector. IDs are
            // inserted unescaped and must not contain quotes or backslashes.
            text += std::string(&transaction == &purchases.front().first ? "" : ",") +
                    "{\"TransactionId\": \"" + transaction + "\", \"ProductId\": \"" + product +
                    "\", \"PaymentPending\": false}";
        }
        cafe::test::WriteFile(Project.Data().File("testStore.json"), text + "]}");
    }
    int Coins() { return Consumables().GetConsumableAmount(ConsumableType::Coin); }
    int Diamonds() { return Consumables().GetConsumableAmount(ConsumableType::Diamond); }

    // What a bank row hands in: a completion that hears of the credit, made and saved before it
    // runs; it records the balance it sees then.
    std::function<void()> RowCompletion(const ProductConfigItem& item, int* runs = nullptr)
    {
        // The item is captured by copy, so the completion may run long after the call that made
        // it. The counter is captured as a pointer and must outlive any completion still held.
        return [this, item, runs] {
            if (runs != nullptr)
            {
                ++*runs;
            }
            SeenByCompletion = Consumables().GetConsumableAmount(item.ConsumableType);
        };
    }
    // Starts at a value no balance in these tests takes, so a completion that never ran can be
    // told from one that saw a balance of zero.
    int SeenByCompletion = -1;

    cafe::test::GameProject Project;
    ProductsConfig Products{{COINS_SMALL, COINS_LARGE, DIAMONDS_SMALL, DIAMONDS_LARGE}};
    // Declared last so that it is destroyed first: the manager was built with the consumables that
    // belong to Project, and has to go before them.
    std::unique_ptr<IAPManager> Manager;
};

TEST_F(IAPManagerTests, StartUpInitialisesTheStoreFromTheCatalogAndListsItsProducts)
{
    // The capture begins before Open, because the lines under test are logged during the start-up
    // itself.
    engine::LogCapture log;
    auto& iap = Open(store::PurchaseOutcome::Deliver, false);
    EXPECT_FALSE(iap.IsInitialized()) << "nothing waits for the start-up";
    Settle();
    ASSERT_TRUE(iap.IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded product catalog with 4 items"));
    // Taking the last info message also checks the order: the product list comes after the line
    // about the loaded catalog.
    EXPECT_EQ(log.Messages(LogLevel::Info).back(), "IAPManager initialized with products:\n"
                                                   "coins_small $0.99USD\n"
                                                   "coins_large $4.99USD\n"
                                                   "diamonds_small $1.99USD\n"
                                                   "diamonds_large $9.99USD");
    EXPECT_EQ(IAPManager::Environment, "production");
}

TEST_F(IAPManagerTests, AServiceThatEndsWhileItsCatalogLoadsIsNotCalledBack)
{
    Open(store::PurchaseOutcome::Deliver, false);
    // The loader's count is shared by the whole process, so the test compares it with a starting
    // value instead of expecting exactly one.
    const std::size_t before = engine::assets::AssetLoader::PendingCount();
    Frame(); // the online services start, and the catalog's load waits for the next frame
    ASSERT_EQ(engine::assets::AssetLoader::PendingCount(), before + 1) << "the catalog should be loading";
    engine::LogCapture log;
    // The manager is destroyed while its load is still pending. The two frames that follow give
    // the loader time to finish, so a callback into the destroyed service would show up here.
    Manager.reset();
    Frame();
    Frame();
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Loaded product catalog"))
        << "a service that has gone reads nothing";
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(IAPManagerTests, APurchaseBeforeTheStoreIsReadyIsRefusedAndItsCallbacksStayHeld)
{
    auto& iap = Open(store::PurchaseOutcome::Deliver, false);
    engine::LogCapture log;
    int completions = 0;
    int failures = 0;
    iap.InitiatePurchase(DIAMONDS_SMALL, RowCompletion(DIAMONDS_SMALL, &completions), [&] { ++failures; });
    // The refusal is logged within the call, before any frame has run. The failure callback is not
    // used for it, as the zero sum after settling shows.
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"BuyProductID FAIL. Not initialized."});
    Settle();
    EXPECT_EQ(completions + failures, 0);
    EXPECT_EQ(Diamonds(), 0);

    // Held: a delivery of that product once the store is ready runs the row's completion.
    ASSERT_TRUE(iap.IsInitialized());
    // Buying through the store directly bypasses the manager's InitiatePurchase, which would have
    // replaced the held callbacks with new ones.
    iap.Store()->InitiatePurchase(*iap.Store()->Products().WithId(DIAMONDS_SMALL.ID));
    Settle();
    EXPECT_EQ(completions, 1) << "the refused attempt's completion was held";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Diamonds(), 20);
}

TEST_F(IAPManagerTests, AStoreThatCannotStartStaysNotInitialised)
{
    struct Case
    {
        std::string Name;
        std::string ServicesFailure;
        std::string CatalogText; // empty: no catalog at all
        std::string Logged;
    };
    // The cases fail at successive stages of the start-up: the services, finding the catalog,
    // parsing it, and initialising a store with nothing to sell. The services case has a
    // well-formed catalog, so the logged error can come from the services alone.
    const std::vector<Case> cases = {
        {"services", "the services are down", R"({"products": []})", "the services are down"},
        {"no catalog", "", "", "the product catalog \"IAPProductCatalog\" could not be loaded"},
        {"broken catalog", "", "{\"products\": [",
         "the product catalog \"IAPProductCatalog\" cannot be read"},
        {"empty catalog", "", R"({"products": []})", "Initialize failed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The catalog comes from an assets folder of the test's own.
        const std::string root = Project.Data().File("assets-" + std::to_string(&c - cases.data()));
        std::filesystem::create_directories(root);
        // For the case without a catalog the index is an empty object, so the asset name leads
        // nowhere even though an empty IAPProductCatalog.json is written next to it.
        cafe::test::WriteFile(root + "/catalog.json",
                              c.CatalogText.empty() ? std::string("{}")
                                                    : R"({"IAPProductCatalog": "IAPProductCatalog.json"})");
        cafe::test::WriteFile(root + "/IAPProductCatalog.json", c.CatalogText);
        // Must come before Open, since the start-up loads the product catalog through whichever
        // folder is in use at that time.
        engine::assets::AssetCatalog::Use(root);
        engine::LogCapture log;
        auto& iap = Open(store::PurchaseOutcome::Deliver, true, c.ServicesFailure);
        EXPECT_FALSE(iap.IsInitialized());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Logged))
            << testing::PrintToString(log.Messages(LogLevel::Error));
        // An empty list is a readable catalog: it loads with 0 items, and the failure comes
        // afterwards, from the store's initialisation.
        if (c.Name == "empty catalog")
        {
            EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded product catalog with 0 items"));
        }
        log.Clear();
        iap.InitiatePurchase(COINS_SMALL, RowCompletion(COINS_SMALL), {});
        EXPECT_TRUE(log.Contains(LogLevel::Info, "BuyProductID FAIL. Not initialized."));
    }
}

TEST_F(IAPManagerTests, AProductTheStoreDoesNotSellIsRefused)
{
    auto& iap = Open();
    engine::LogCapture log;
    int completions = 0;
    // The store is ready here, so the refusal is about the product and has a different message
    // from the one for a store that is not initialised.
    iap.InitiatePurchase({"gold_bar", 1.0f, ConsumableType::Coin, 1}, [&] { ++completions; }, {});
    Settle();
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{"BuyProductID: FAIL. Not purchasing product, either is not found or "
                                       "is not available for purchase"});
    EXPECT_EQ(completions, 0);
}

TEST_F(IAPManagerTests, ADeliveredPurchaseRunsTheRowsCompletionOnceAndCreditsOnce)
{
    auto& iap = Open();
    engine::LogCapture log;
    int completions = 0;
    iap.InitiatePurchase(DIAMONDS_LARGE, RowCompletion(DIAMONDS_LARGE, &completions), {});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchase initiated for product: diamonds_large"));
    Settle();
    EXPECT_EQ(completions, 1);
    // A completion run ahead of the credit would have recorded 0 here instead of 120.
    EXPECT_EQ(SeenByCompletion, 120) << "the completion hears of a credit already made";
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ProfileFile().find("CreditedPurchases"), std::string::npos)
        << "once the store has recorded it confirmed, the profile is back to its usual members";

    // A later delivery of the same product that no tap started (one handed in again, say)
    // finds no completion held: the one that ran is gone.
    iap.Store()->InitiatePurchase(*iap.Store()->Products().WithId(DIAMONDS_LARGE.ID));
    Settle();
    EXPECT_EQ(completions, 1) << "a completion runs once";
    EXPECT_EQ(Diamonds(), 240) << "the later delivery credits its product itself";
}

// The mended fault: the delivered product is what gets credited, whatever was tapped last.
TEST_F(IAPManagerTests, ADeliveryOfAnotherProductCreditsTheDeliveredProduct)
{
    auto& iap = Open();
    int smallCoins = 0;
    int smallDiamonds = 0;
    // Both taps come before any frame, so the second replaces the first one's callbacks while both
    // purchases are still on their way. The coins delivery then finds the completion for
    // diamonds_small, leaves it held and credits 500 coins; the diamonds delivery matches it and
    // runs it.
    iap.InitiatePurchase(COINS_SMALL, RowCompletion(COINS_SMALL, &smallCoins), {});
    iap.InitiatePurchase(DIAMONDS_SMALL, RowCompletion(DIAMONDS_SMALL, &smallDiamonds), {});
    Settle();
    EXPECT_EQ(Coins(), 500) << "coins_small was delivered first and credits its own coins";
    EXPECT_EQ(Diamonds(), 20) << "diamonds_small credits its own diamonds, once";
    EXPECT_EQ(smallCoins, 0) << "the coins row's callback was replaced by the later tap";
    EXPECT_EQ(smallDiamonds, 1);
}

// The mended fault: a delivery with no callback held still credits its product.
TEST_F(IAPManagerTests, APurchaseHandedInAfterARestartCreditsItsProduct)
{
    {
        auto& iap = Open();
        iap.InitiatePurchase(COINS_LARGE, RowCompletion(COINS_LARGE), {});
        iap.Store()->WaitUntilIdle(); // the app ends before the delivery reaches it
        Manager.reset();
    }
    EXPECT_EQ(Coins(), 0);
    Open();
    EXPECT_EQ(Coins(), 3000) << "credited from ProductsConfig when the store hands it in again";
    Open();
    EXPECT_EQ(Coins(), 3000) << "and confirmed, so not handed in a third time";
}

TEST_F(IAPManagerTests, ADeferredPurchaseWaitsAndCreditsOnceWhenItsPaymentGoesThrough)
{
    auto& iap = Open(store::PurchaseOutcome::Defer);
    int completions = 0;
    iap.InitiatePurchase(DIAMONDS_SMALL, RowCompletion(DIAMONDS_SMALL, &completions), {});
    Settle();
    EXPECT_EQ(Diamonds(), 0) << "answered pending";
    EXPECT_EQ(completions, 0) << "the completion stays held";
    // Lets the pending payment go through within the same run, while the manager still holds the
    // completion from the tap.
    iap.Store()->SettleDeferredPayments();
    Settle();
    EXPECT_EQ(completions, 1) << "the held completion of that product runs";
    EXPECT_EQ(Diamonds(), 20);

    // Deferred, then left so when the app ends: the next run credits it without any callback.
    iap.InitiatePurchase(DIAMONDS_LARGE, RowCompletion(DIAMONDS_LARGE), {});
    Settle();
    // Replaces the manager and uses the default outcome, Deliver. The balance goes from the 20
    // already credited to 20 + 120 = 140.
    Open();
    EXPECT_EQ(Diamonds(), 140);
}

TEST_F(IAPManagerTests, AFailedPurchaseRunsTheFailureCallbackAndCreditsNothing)
{
    auto& iap = Open(store::PurchaseOutcome::Fail);
    engine::LogCapture log;
    int completions = 0;
    int failures = 0;
    iap.InitiatePurchase(COINS_SMALL, RowCompletion(COINS_SMALL, &completions), [&] { ++failures; });
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"Purchase failed"});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(IAPManagerTests, ADeliveredProductThatProductsConfigDoesNotListStaysUnconfirmed)
{
    // The store's catalog still sells all four packs, so the purchase itself succeeds and the
    // missing entry is noticed at delivery, when the manager looks up what to credit.
    Products = ProductsConfig({COINS_SMALL});
    {
        auto& iap = Open();
        engine::LogCapture log;
        // Both callbacks are empty, so this also covers a delivery that has nothing to call.
        iap.InitiatePurchase(DIAMONDS_SMALL, {}, {});
        Settle();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'diamonds_small' is not in ProductsConfig"));
        EXPECT_EQ(Diamonds(), 0);
    }
    // The purchase is still in testStore.json from the run above. The next Open hands it in again,
    // now with an entry that says what it is worth.
    Products = ProductsConfig({COINS_SMALL, DIAMONDS_SMALL});
    Open();
    EXPECT_EQ(Diamonds(), 20) << "a later run that sells it credits it";
}

// The store's thread hands in deliveries while the main loop runs; every purchase is credited
// once, by its own product.
TEST_F(IAPManagerTests, ManyDeliveriesWhileTheLoopRunsCreditEachProductOnce)
{
    auto& iap = Open();
    const std::vector<ProductConfigItem> packs = {COINS_SMALL, COINS_LARGE, DIAMONDS_SMALL, DIAMONDS_LARGE};
    int expectedCoins = 0;
    int expectedDiamonds = 0;
    int completions = 0;
    constexpr int PURCHASES = 400;
    for (int i = 0; i < PURCHASES; ++i)
    {
        // A fixed mix that gives the same sequence on every run: i = 0 to 5 picks packs 0, 3, 2,
        // 2, 1, 0. Neighbouring taps often differ, so held callbacks keep being replaced by those
        // of another product.
        const ProductConfigItem& pack = packs[static_cast<std::size_t>((i * 7 + i / 3) % 4)];
        (pack.ConsumableType == ConsumableType::Coin ? expectedCoins : expectedDiamonds) +=
            pack.ConsumableAmount;
        iap.InitiatePurchase(pack, RowCompletion(pack, &completions), {});
        if (i % 3 == 0)
        {
            Frame(); // deliveries arrive between taps
        }
    }
    // Settles until the balances match, at most 20 times. The limit turns a lost credit into a
    // failed expectation below instead of an endless loop, and a double credit fails there too
    // because the totals never match.
    for (int i = 0; i < 20 && (Coins() != expectedCoins || Diamonds() != expectedDiamonds); ++i)
    {
        Settle();
    }
    EXPECT_EQ(Coins(), expectedCoins);
    EXPECT_EQ(Diamonds(), expectedDiamonds);
    EXPECT_GT(completions, 0);
    EXPECT_LT(completions, PURCHASES) << "most deliveries find another product's callback held";
    // The file is read after the manager has gone, so the expectation covers what the finished run
    // leaves on disk and not a moment between two confirmations.
    Manager.reset();
    EXPECT_EQ(cafe::test::ReadFile(Project.Data().File("testStore.json")),
              "{\n  \"UnconfirmedPurchases\": []\n}")
        << "every purchase was confirmed";
}

// A kill after the credit is saved and before the store records the purchase confirmed: the
// next start hands the purchase in again, and the profile's record of its transaction makes it
// confirmed without a second credit.
TEST_F(IAPManagerTests, APurchaseHandedInAgainAfterItsCreditWasSavedIsConfirmedWithoutASecondCredit)
{
    auto& iap = Open();
    iap.InitiatePurchase(DIAMONDS_SMALL, RowCompletion(DIAMONDS_SMALL), {});
    iap.Store()->WaitUntilIdle();
    // Taken after the store has recorded the purchase and before any frame delivers it. Writing
    // this text back later recreates the file as a kill before the confirmation would leave it.
    const std::string storeBeforeTheConfirmation = StoreFile();
    ASSERT_NE(storeBeforeTheConfirmation.find("diamonds_small"), std::string::npos);
    // A single frame rather than Settle: further rounds would let the confirmation complete, and
    // the profile would drop the record that the next expectations look for.
    Frame(); // delivered, credited and saved; the confirmation goes to the store's thread
    EXPECT_EQ(Diamonds(), 20);
    const std::string profile = ProfileFile();
    EXPECT_NE(profile.find("\"CreditedPurchases\""), std::string::npos)
        << "saved with the balance: " << profile;
    EXPECT_NE(profile.find("\"Diamonds\": 20"), std::string::npos) << profile;
    Manager.reset(); // the run ends here
    // Written after the manager is gone, so that the old run's store cannot overwrite it with the
    // confirmed state.
    cafe::test::WriteFile(Project.Data().File("testStore.json"), storeBeforeTheConfirmation);

    engine::LogCapture log;
    Open();
    EXPECT_EQ(Diamonds(), 20) << "handed in again, credited once";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "confirmed without a second credit"));
    EXPECT_EQ(StoreFile(), "{\n  \"UnconfirmedPurchases\": []\n}");
    EXPECT_EQ(ProfileFile().find("CreditedPurchases"), std::string::npos);
}

TEST_F(IAPManagerTests, TwoEntriesWithOneTransactionAreCreditedOnce)
{
    // Transaction 5-1 appears twice and is worth 120 diamonds once, not 240. The entry 5-2 shows
    // that a repeated transaction does not hold up the others.
    WriteStoreFile({{"5-1", "diamonds_large"}, {"5-1", "diamonds_large"}, {"5-2", "coins_small"}});
    Open();
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(StoreFile(), "{\n  \"UnconfirmedPurchases\": []\n}") << "both entries are confirmed";
    Open();
    EXPECT_EQ(Diamonds(), 120);
}

// The store recorded the purchase confirmed, but the run ended before the profile let go of
// its record: the next start drops what the store no longer holds.
TEST_F(IAPManagerTests, AStartDropsTheRecordOfPurchasesTheStoreNoLongerHolds)
{
    // The store holds 8-2 alone, while the profile is given a record of 8-1 by crediting it
    // directly before any manager exists. The 1000 coins are 500 from that direct credit and 500
    // from 8-2 at the start.
    WriteStoreFile({{"8-2", "coins_small"}});
    ASSERT_TRUE(
        Consumables().CreditPurchases({{"8-1", "coins_small", ConsumableType::Coin, 500}})[0].IsSaved());
    ASSERT_NE(ProfileFile().find("\"8-1\""), std::string::npos);
    Open();
    EXPECT_EQ(Coins(), 1000) << "8-2 is credited, 8-1 not again";
    EXPECT_EQ(ProfileFile().find("CreditedPurchases"), std::string::npos) << ProfileFile();
}

// A credit that is refused, or that cannot be saved, leaves the purchase unconfirmed, so that
// the store hands it in again at the next start, with an error naming the product and why.
TEST_F(IAPManagerTests, ACreditRefusedOrNotSavedLeavesThePurchaseUnconfirmed)
{
    struct Case
    {
        std::string Name;
        int Diamonds;
        engine::AtomicFile::Step FailedStep;
        std::string Reason;
    };
    // In the first case the balance is 10 below the largest int, so a credit of 20 would pass it
    // by 10 and is refused before any saving. In the second the balance has room, and the write of
    // the profile is made to fail instead.
    const std::vector<Case> cases = {
        {"near the largest balance", std::numeric_limits<int>::max() - 10, engine::AtomicFile::Step::None,
         "would pass the largest balance"},
        {"full disk", 0, engine::AtomicFile::Step::Write, "playerProfile.json could not be written"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto& iap = Open();
        // The consumables carry over between cases, so the starting balance is reached as a
        // difference from the current one. The second case wants 0 and already has 0, so it
        // changes nothing.
        const int change = c.Diamonds - Diamonds();
        if (change != 0)
        {
            ASSERT_TRUE(Consumables().TryApplyConsumableChange(ConsumableType::Diamond, change));
        }
        // Read after the starting balance is set, so that a later difference could come from the
        // purchase alone.
        const std::string profileBefore = ProfileFile();
        int completions = 0;
        iap.InitiatePurchase(DIAMONDS_SMALL, RowCompletion(DIAMONDS_SMALL, &completions), {});
        iap.Store()->WaitUntilIdle();
        engine::LogCapture log;
        // The failure is switched on for the one frame that credits the purchase, once the store's
        // thread is idle and has already written its own file. It is switched off before Settle,
        // so the later rounds show that the credit is not tried again within the same run.
        engine::AtomicFile::FailStepForTesting(c.FailedStep);
        Frame();
        engine::AtomicFile::FailStepForTesting(engine::AtomicFile::Step::None);
        Settle();
        EXPECT_EQ(Diamonds(), c.Diamonds) << "nothing credited, in memory either";
        EXPECT_EQ(ProfileFile(), profileBefore);
        EXPECT_EQ(completions, 0);
        // Exactly one error, although Settle steps four more frames: the problem is reported once
        // per delivery and not once per frame.
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u)
            << testing::PrintToString(log.Messages(LogLevel::Error));
        const std::string error = log.Messages(LogLevel::Error)[0];
        EXPECT_NE(error.find("diamonds_small"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        EXPECT_NE(StoreFile().find("diamonds_small"), std::string::npos) << "left unconfirmed";

        // The next start, with room for the credit, hands it in and credits it.
        if (change != 0)
        {
            // Brings the balance back to 0, which leaves room for the 20 diamonds that the next
            // Open hands in.
            ASSERT_TRUE(Consumables().TryApplyConsumableChange(ConsumableType::Diamond, -change));
        }
        Open();
        EXPECT_EQ(Diamonds(), 20);
        EXPECT_EQ(StoreFile(), "{\n  \"UnconfirmedPurchases\": []\n}");
        // Spends the credited diamonds so that the next case starts from 0 again.
        ASSERT_TRUE(Consumables().TryApplyConsumableChange(ConsumableType::Diamond, -20));
    }
}

// Handing in a long purchases file is linear: the credits of one frame are one write of the
// profile, and the store writes the confirmations of one batch together.
TEST_F(IAPManagerTests, TwentyThousandPurchasesHandedInAtAStartAreCreditedWellUnderASecond)
{
    constexpr int PURCHASES = 20000;
    std::vector<std::pair<std::string, std::string>> purchases;
    for (int i = 0; i < PURCHASES; ++i)
    {
        // The transactions run from 3-0 to 3-19999 without repeats, so none is skipped as already
        // credited. Even numbers buy coins and odd ones diamonds, 10,000 of each, for 5,000,000
        // coins and 200,000 diamonds.
        purchases.emplace_back("3-" + std::to_string(i), i % 2 == 0 ? "coins_small" : "diamonds_small");
    }
    WriteStoreFile(purchases);
    engine::LogCapture log;
    // The clock starts after the purchases file is written, so it measures the start-up with its
    // four settling rounds. Those rounds also have to be enough for all the credits and
    // confirmations, or the totals and the empty list below would not match.
    const auto started = std::chrono::steady_clock::now();
    Open();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(Coins(), PURCHASES / 2 * 500);
    EXPECT_EQ(Diamonds(), PURCHASES / 2 * 20);
    EXPECT_EQ(StoreFile(), "{\n  \"UnconfirmedPurchases\": []\n}");
    EXPECT_EQ(ProfileFile().find("CreditedPurchases"), std::string::npos);
    EXPECT_LT(seconds, 0.5) << "20,000 purchases handed in";
}

} // namespace
