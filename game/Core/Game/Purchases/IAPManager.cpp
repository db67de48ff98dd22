#include "game/Core/Game/Purchases/IAPManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/sdk/services/OnlineServices.h"
#include "engine/sdk/store/ProductCatalog.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"

#include <exception>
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
}

IAPManager::~IAPManager()
{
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
        catalog = engine::RecordFromJson<store::ProductCatalog>(engine::ParseJson(operation.Result()->Text()));
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("IAPManager: the product catalog \"") + PRODUCT_CATALOG + "\" cannot be read: " +
                   e.what());
        return;
    }
    Log::Info(engine::TextFormat::Format("Loaded product catalog with {0} items",
                                         {engine::Culture::Current().FormatInt(
                                             static_cast<int>(catalog->AllProducts().size()))}));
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

void IAPManager::OnInitializeFailed(store::InitializationFailureReason /*reason*/, const std::string& /*message*/)
{
    Log::Error("Initialize failed");
}

void IAPManager::InitiatePurchase(const ProductConfigItem& productConfigItem,
                                  std::function<void()> onPurchaseCompleted, std::function<void()> onPurchaseFailed)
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
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchase initiated for product: " + product->Definition.Id);
    _storeController->InitiatePurchase(*product);
}

store::PurchaseProcessingResult IAPManager::ProcessPurchase(const store::PurchaseEventArgs& purchaseEvent)
{
    const store::Product& product = purchaseEvent.PurchasedProduct;
    if (_googlePlayStoreExtensions != nullptr && _googlePlayStoreExtensions->IsPurchasedProductDeferred(product))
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
    if (_onPurchaseCompleted && _heldProductId == productId)
    {
        auto onPurchaseCompleted = std::move(_onPurchaseCompleted);
        _onPurchaseCompleted = nullptr;
        onPurchaseCompleted();
    }
    else
    {
        Credit(*item);
    }
    return store::PurchaseProcessingResult::Complete;
}

void IAPManager::Credit(const ProductConfigItem& item)
{
    Log::Info("IAPManager: crediting " + engine::Culture::Current().FormatInt(item.ConsumableAmount) + " " +
              Consumables::ConsumableTypeName(item.ConsumableType) + " for product " + item.ID);
    _consumablesManager.TryApplyConsumableChange(item.ConsumableType, item.ConsumableAmount);
}

void IAPManager::OnPurchaseFailed(const store::Product& /*product*/, store::PurchaseFailureReason /*failureReason*/)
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
