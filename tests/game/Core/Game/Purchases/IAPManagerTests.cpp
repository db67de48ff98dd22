#include "game/Core/Game/Purchases/IAPManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/sdk/services/OnlineServices.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <filesystem>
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

class IAPManagerTests : public ::testing::Test
{
protected:
    IAPManagerTests() { Project.Start(); }
    ~IAPManagerTests() override { engine::assets::AssetCatalog::Reset(); }

    // A store service of one app run, with its own purchases file, started and settled.
    IAPManager& Open(store::PurchaseOutcome outcome = store::PurchaseOutcome::Deliver, bool settle = true,
                     std::string servicesFailure = {})
    {
        Manager.reset();
        IAPManagerPlatform platform;
        platform.OnlineServices = std::make_shared<engine::sdk::services::OnlineServices>(std::move(servicesFailure));
        platform.StoreSettings.Outcome = outcome;
        platform.StoreSettings.PurchasesFile = "testStore.json";
        Manager = std::make_unique<IAPManager>(Products, Consumables(), std::move(platform));
        Manager->Initialize();
        if (settle)
        {
            Settle();
        }
        return *Manager;
    }
    void Frame() { Project.Runtime().Step(1.0f / 60.0f); }
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            if (Manager->Store() != nullptr)
            {
                Manager->Store()->WaitUntilIdle();
            }
            Frame();
        }
    }
    Core::Consumables::ConsumablesManager& Consumables() { return Project.Resolve<Core::Consumables::ConsumablesManager>(); }
    int Coins() { return Consumables().GetConsumableAmount(ConsumableType::Coin); }
    int Diamonds() { return Consumables().GetConsumableAmount(ConsumableType::Diamond); }

    // What a bank row hands in: a completion that credits the row's own pack.
    std::function<void()> RowCompletion(const ProductConfigItem& item, int* runs = nullptr)
    {
        return [this, item, runs] {
            if (runs != nullptr)
            {
                ++*runs;
            }
            Consumables().TryApplyConsumableChange(item.ConsumableType, item.ConsumableAmount);
        };
    }

    cafe::test::GameProject Project;
    ProductsConfig Products{{COINS_SMALL, COINS_LARGE, DIAMONDS_SMALL, DIAMONDS_LARGE}};
    std::unique_ptr<IAPManager> Manager;
};

TEST_F(IAPManagerTests, StartUpInitialisesTheStoreFromTheCatalogAndListsItsProducts)
{
    engine::LogCapture log;
    auto& iap = Open(store::PurchaseOutcome::Deliver, false);
    EXPECT_FALSE(iap.IsInitialized()) << "nothing waits for the start-up";
    Settle();
    ASSERT_TRUE(iap.IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded product catalog with 4 items"));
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
    const std::size_t before = engine::assets::AssetLoader::PendingCount();
    Frame(); // the online services start, and the catalog's load waits for the next frame
    ASSERT_EQ(engine::assets::AssetLoader::PendingCount(), before + 1) << "the catalog should be loading";
    engine::LogCapture log;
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
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"BuyProductID FAIL. Not initialized."});
    Settle();
    EXPECT_EQ(completions + failures, 0);
    EXPECT_EQ(Diamonds(), 0);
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
    const std::vector<Case> cases = {
        {"services", "the services are down", R"({"products": []})", "the services are down"},
        {"no catalog", "", "", "the product catalog \"IAPProductCatalog\" could not be loaded"},
        {"broken catalog", "", "{\"products\": [", "the product catalog \"IAPProductCatalog\" cannot be read"},
        {"empty catalog", "", R"({"products": []})", "Initialize failed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The catalog comes from an assets folder of the test's own.
        const std::string root = Project.Data().File("assets-" + std::to_string(&c - cases.data()));
        std::filesystem::create_directories(root);
        cafe::test::WriteFile(root + "/catalog.json", c.CatalogText.empty()
                                                          ? std::string("{}")
                                                          : R"({"IAPProductCatalog": "IAPProductCatalog.json"})");
        cafe::test::WriteFile(root + "/IAPProductCatalog.json", c.CatalogText);
        engine::assets::AssetCatalog::Use(root);
        engine::LogCapture log;
        auto& iap = Open(store::PurchaseOutcome::Deliver, true, c.ServicesFailure);
        EXPECT_FALSE(iap.IsInitialized());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Logged)) << testing::PrintToString(log.Messages(LogLevel::Error));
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
    iap.InitiatePurchase({"gold_bar", 1.0f, ConsumableType::Coin, 1}, [&] { ++completions; }, {});
    Settle();
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{
                  "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"});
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
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(Coins(), 0);
}

// The mended fault: the delivered product is what gets credited, whatever was tapped last.
TEST_F(IAPManagerTests, ADeliveryOfAnotherProductCreditsTheDeliveredProduct)
{
    auto& iap = Open();
    int smallCoins = 0;
    int smallDiamonds = 0;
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
    iap.Store()->SettleDeferredPayments();
    Settle();
    EXPECT_EQ(completions, 1) << "the held completion of that product runs";
    EXPECT_EQ(Diamonds(), 20);

    // Deferred, then left so when the app ends: the next run credits it without any callback.
    iap.InitiatePurchase(DIAMONDS_LARGE, RowCompletion(DIAMONDS_LARGE), {});
    Settle();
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
    Products = ProductsConfig({COINS_SMALL});
    {
        auto& iap = Open();
        engine::LogCapture log;
        iap.InitiatePurchase(DIAMONDS_SMALL, {}, {});
        Settle();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'diamonds_small' is not in ProductsConfig"));
        EXPECT_EQ(Diamonds(), 0);
    }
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
        const ProductConfigItem& pack = packs[static_cast<std::size_t>((i * 7 + i / 3) % 4)];
        (pack.ConsumableType == ConsumableType::Coin ? expectedCoins : expectedDiamonds) += pack.ConsumableAmount;
        iap.InitiatePurchase(pack, RowCompletion(pack, &completions), {});
        if (i % 3 == 0)
        {
            Frame(); // deliveries arrive between taps
        }
    }
    for (int i = 0; i < 20 && (Coins() != expectedCoins || Diamonds() != expectedDiamonds); ++i)
    {
        Settle();
    }
    EXPECT_EQ(Coins(), expectedCoins);
    EXPECT_EQ(Diamonds(), expectedDiamonds);
    EXPECT_GT(completions, 0);
    EXPECT_LT(completions, PURCHASES) << "most deliveries find another product's callback held";
    Manager.reset();
    EXPECT_EQ(cafe::test::ReadFile(Project.Data().File("testStore.json")), "{\n  \"UnconfirmedPurchases\": []\n}")
        << "every purchase was confirmed";
}

} // namespace
