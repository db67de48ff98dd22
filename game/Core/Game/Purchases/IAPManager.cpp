#include "game/Core/Game/Purchases/IAPManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/sdk/services/OnlineServices.h"
#include "engine/sdk/store/ProductCatalog.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"

#include <exception>
#include <unordered_set>
#include <utility>

template <> struct engine::assets::EnumNames<engine::sdk::store::PurchaseOutcome>
{
    using T = engine::sdk::store::PurchaseOutcome;
    static constexpr std::pair<std::string_view, T> Values[] = {
        {"Deliver", T::Deliver}, {"Defer", T::Defer}, {"Fail", T::Fail}};
};

namespace Core::Game::Purchases
{

using engine::Log;
namespace store = engine::sdk::store;

namespace
{
// The authored form of the sandbox store's settings.
struct SandboxStoreSettingsAsset
{
    store::SandboxStoreSettings Settings;

    static void RegisterType(engine::assets::TypeRegistrar<SandboxStoreSettingsAsset>& type)
    {
        type.Field("PurchaseOutcome", &SandboxStoreSettingsAsset::Outcome)
            .Field("UnavailableProducts", &SandboxStoreSettingsAsset::UnavailableProducts);
    }

    store::PurchaseOutcome Outcome = store::PurchaseOutcome::Deliver;
    std::vector<std::string> UnavailableProducts;
};
} // namespace

IAPManagerPlatform IAPManagerPlatform::FromSettings()
{
    IAPManagerPlatform platform;
    platform.OnlineServices = std::make_shared<engine::sdk::services::OnlineServices>();
    if (engine::assets::AssetCatalog::Current().Contains(SANDBOX_STORE_SETTINGS))
    {
        // A broken settings asset is refused with its file and field, like any authored asset.
        const auto asset = engine::assets::AssetLoader::LoadConfig(SANDBOX_STORE_SETTINGS);
        SandboxStoreSettingsAsset authored;
        engine::assets::ReadContext context(asset.File);
        engine::assets::ReadValue(asset.Json, authored, context);
        platform.StoreSettings.Outcome = authored.Outcome;
        platform.StoreSettings.UnavailableProducts = std::move(authored.UnavailableProducts);
    }
    return platform;
}

IAPManager::IAPManager(ProductsConfig& productsConfig, Consumables::ConsumablesManager& consumablesManager)
    : IAPManager(productsConfig, consumablesManager, IAPManagerPlatform::FromSettings())
{
}

IAPManager::IAPManager(ProductsConfig& productsConfig, Consumables::ConsumablesManager& consumablesManager,
                       IAPManagerPlatform platform)
    : _productsConfig(productsConfig), _consumablesManager(consumablesManager), _platform(std::move(platform))
{
    if (!_platform.OnlineServices)
    {
        _platform.OnlineServices = std::make_shared<engine::sdk::services::OnlineServices>();
    }
    // The store's deliveries reach the main thread at the start of the Tasks step; this hook runs
    // after every step of it, so the deliveries of a frame are credited in that frame, together.
    _runtime = &engine::Runtime::Current();
    _creditHook = _runtime->AddHook(engine::FramePhase::Tasks, [this]() { CreditDeliveries(); });
}

IAPManager::~IAPManager()
{
    if (engine::Runtime::HasCurrent() && &engine::Runtime::Current() == _runtime)
    {
        _runtime->RemoveHook(_creditHook);
    }
    // A catalog still loading would call back into a store service that has gone.
    _catalogLoad.Release();
}

void IAPManager::Initialize()
{
    // Nobody waits for the start-up; its failures are logged inside it.
    InitializeAsync().Forget();
}

engine::Task<> IAPManager::InitializeAsync()
{
    try
    {
        engine::sdk::services::InitializationOptions options;
        options.SetEnvironmentName(Environment);
        co_await _platform.OnlineServices->InitializeAsync(options);
        // The callback reads the load through the member: a copy of its own would keep the load and
        // the callback alive together for as long as the load is pending.
        _catalogLoad = engine::assets::AssetLoader::LoadTextResourceAsync(PRODUCT_CATALOG);
        _catalogLoad.AddCompletionCallback([this]() { HandleIAPProduceCatalogLoaded(_catalogLoad); });
    }
    catch (const std::exception& e)
    {
        Log::Error(e.what());
    }
    catch (...)
    {
        Log::Error("IAPManager: the start-up failed with an exception that is not a std::exception");
    }
}

void IAPManager::HandleIAPProduceCatalogLoaded(const engine::assets::TextResourceHandle& operation)
{
    if (operation.IsCancelled())
    {
        return; // let go of by this service as it ends
    }
    if (!operation.Succeeded() || operation.Result() == nullptr)
    {
        Log::Error(std::string("IAPManager: the product catalog \"") + PRODUCT_CATALOG +
                   "\" could not be loaded: " + operation.Error());
        return;
    }
    std::shared_ptr<store::ProductCatalog> catalog;
    try
    {
        catalog =
            engine::RecordFromJson<store::ProductCatalog>(engine::ParseJson(operation.Result()->Text()));
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("IAPManager: the product catalog \"") + PRODUCT_CATALOG +
                   "\" cannot be read: " + e.what());
        return;
    }
    Log::Info(engine::TextFormat::Format(
        "Loaded product catalog with {0} items",
        {engine::Culture::Current().FormatInt(static_cast<int>(catalog->AllProducts().size()))}));
    auto builder = store::ConfigurationBuilder::Instance(
        store::StandardPurchasingModule::Instance(store::AppStore::GooglePlay));
    for (const auto& product : catalog->AllProducts())
    {
        builder.AddProduct(product.id, product.type);
    }
    _store = std::make_unique<store::SandboxStore>(*catalog, _platform.StoreSettings);
    _store->Initialize(*this, builder);
}

void IAPManager::OnInitialized(store::IStoreController& controller, store::IExtensionProvider& extensions)
{
    _storeController = &controller;
    _storeExtensionProvider = &extensions;
    _googlePlayStoreExtensions = &extensions.GooglePlayStoreExtensions();
    std::string message = "IAPManager initialized with products:";
    for (const auto& product : controller.Products().All())
    {
        message += "\n" + product.Definition.Id + " " + product.Metadata.LocalizedPriceString +
                   product.Metadata.IsoCurrencyCode;
    }
    Log::Info(message);
}

void IAPManager::OnInitializeFailed(store::InitializationFailureReason /*reason*/)
{
    Log::Error("Initialize failed");
}

void IAPManager::OnInitializeFailed(store::InitializationFailureReason /*reason*/,
                                    const std::string& /*message*/)
{
    Log::Error("Initialize failed");
}

void IAPManager::InitiatePurchase(const ProductConfigItem& productConfigItem,
                                  std::function<void()> onPurchaseCompleted,
                                  std::function<void()> onPurchaseFailed)
{
    // Replaced before any test: a refused attempt replaces the held callbacks too.
    _onPurchaseCompleted = std::move(onPurchaseCompleted);
    _onPurchaseFailed = std::move(onPurchaseFailed);
    _heldProductId = productConfigItem.ID;
    if (_storeController == nullptr || _storeExtensionProvider == nullptr)
    {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const store::Product* product = _storeController->Products().WithId(productConfigItem.ID);
    if (product == nullptr || !product->AvailableToPurchase)
    {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                  "purchase");
        return;
    }
    Log::Info("Purchase initiated for product: " + product->Definition.Id);
    _storeController->InitiatePurchase(*product);
}

store::PurchaseProcessingResult IAPManager::ProcessPurchase(const store::PurchaseEventArgs& purchaseEvent)
{
    const store::Product& product = purchaseEvent.PurchasedProduct;
    if (_googlePlayStoreExtensions != nullptr &&
        _googlePlayStoreExtensions->IsPurchasedProductDeferred(product))
    {
        return store::PurchaseProcessingResult::Pending;
    }
    const std::string& productId = product.Definition.Id;
    const ProductConfigItem* item = _productsConfig.FindItem(productId);
    if (item == nullptr)
    {
        // Confirming it would lose what the player paid for; a build that sells it credits it.
        Log::Error("IAPManager: the delivered product '" + productId +
                   "' is not in ProductsConfig; the purchase stays unconfirmed");
        return store::PurchaseProcessingResult::Pending;
    }
    // Pending until its credit is saved: CreditDeliveries confirms it then, and a kill before
    // that has the store hand it in again.
    _deliveries.push_back({product, item});
    return store::PurchaseProcessingResult::Pending;
}

void IAPManager::CreditDeliveries()
{
    if (_deliveries.empty())
    {
        return;
    }
    // The credit of a delivered purchase is made here, and only here, from the delivered
    // product's own entry in ProductsConfig, rather than by the completion callback of the bank
    // row that was tapped: the row tapped last is not always the product delivered (two taps
    // before the first delivery, a deferred payment that settles later), and a purchase that the
    // store hands in again after a restart has no callback at all. The row's callback is told of
    // the credit afterwards. Crediting by the store's transaction ID, with the ID saved in the
    // same write as the balance, makes a purchase handed in again (after a kill before the store
    // recorded it confirmed, or listed twice in the store's file) confirmed without a second
    // credit; confirming only what is saved keeps a purchase whose credit was refused or could
    // not be written for the next start.
    const std::vector<Delivery> deliveries = std::exchange(_deliveries, {});
    std::vector<Consumables::PurchaseCredit> credits;
    credits.reserve(deliveries.size());
    for (const Delivery& delivery : deliveries)
    {
        credits.push_back({delivery.Product.TransactionId, delivery.Item->ID, delivery.Item->ConsumableType,
                           delivery.Item->ConsumableAmount});
    }
    const std::vector<Consumables::PurchaseCreditResult> results =
        _consumablesManager.CreditPurchases(credits);
    using Outcome = Consumables::PurchaseCreditResult::Outcome;
    const engine::Culture& culture = engine::Culture::Current();
    for (std::size_t i = 0; i < deliveries.size(); ++i)
    {
        const Delivery& delivery = deliveries[i];
        const ProductConfigItem& item = *delivery.Item;
        const std::string transaction = " (transaction " + delivery.Product.TransactionId + ")";
        switch (results[i].Result)
        {
        case Outcome::Credited:
            Log::Info("IAPManager: credited " + culture.FormatInt(item.ConsumableAmount) + " " +
                      Consumables::ConsumableTypeName(item.ConsumableType) + " for product " + item.ID +
                      transaction);
            break;
        case Outcome::AlreadyCredited:
            Log::Info("IAPManager: the purchase of product " + item.ID + transaction +
                      " was credited before; it is confirmed without a second credit");
            break;
        case Outcome::Refused:
        case Outcome::NotSaved:
            Log::Error("IAPManager: the purchase of product " + item.ID + transaction + " is not credited: " +
                       results[i].Reason + "; it stays unconfirmed and is handed in again at the next start");
            continue;
        }
        if (_storeController != nullptr)
        {
            _storeController->ConfirmPendingPurchase(delivery.Product);
        }
        if (results[i].Result == Outcome::Credited && _onPurchaseCompleted && _heldProductId == item.ID)
        {
            auto onPurchaseCompleted = std::exchange(_onPurchaseCompleted, nullptr);
            onPurchaseCompleted();
        }
    }
}

void IAPManager::OnPurchasesConfirmed(const std::vector<std::string>& transactionIds)
{
    // The store will not hand these in again, so their record in the profile can go, and the
    // profile returns to its usual content.
    const std::unordered_set<std::string> confirmed(transactionIds.begin(), transactionIds.end());
    _consumablesManager.ForgetCreditedPurchases(
        [&confirmed](const std::string& id) { return !confirmed.contains(id); });
}

void IAPManager::OnUnconfirmedPurchasesListed(const std::vector<std::string>& transactionIds)
{
    // A credited purchase that the store no longer holds was confirmed by it after the credit,
    // in a run that ended before it could let go of the record.
    const std::unordered_set<std::string> held(transactionIds.begin(), transactionIds.end());
    _consumablesManager.ForgetCreditedPurchases([&held](const std::string& id) { return held.contains(id); });
}

void IAPManager::OnPurchaseFailed(const store::Product& /*product*/,
                                  store::PurchaseFailureReason /*failureReason*/)
{
    Log::Warning("Purchase failed");
    if (_onPurchaseFailed)
    {
        auto onPurchaseFailed = std::move(_onPurchaseFailed);
        _onPurchaseFailed = nullptr;
        onPurchaseFailed();
    }
}

} // namespace Core::Game::Purchases
