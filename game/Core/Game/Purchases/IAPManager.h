#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/di/Forward.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/store/SandboxStore.h"
#include "engine/sdk/store/StoreTypes.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::sdk::services
{
class OnlineServices;
}
namespace Core::Consumables
{
class ConsumablesManager;
}

namespace Core::Game::Purchases
{

class ProductConfigItem;
class ProductsConfig;

// What the store service runs on: the online services and the settings of the sandbox store it
// makes once the catalog has loaded.
struct IAPManagerPlatform
{
    std::shared_ptr<engine::sdk::services::OnlineServices> OnlineServices;
    engine::sdk::store::SandboxStoreSettings StoreSettings;

    // The game's own: new online services and the sandbox store's authored settings
    // (SANDBOX_STORE_SETTINGS; the defaults when the catalog has no such asset).
    [[nodiscard]] static IAPManagerPlatform FromSettings();
    static constexpr const char* SANDBOX_STORE_SETTINGS = "Config/SandboxStore";
};

// The project-wide store service. At start-up it initialises the online services, loads the
// product catalog "IAPProductCatalog", configures the store for Google Play and initialises it
// with itself as the listener. Afterwards it buys one product at a time for the bank.
//
// A delivered purchase credits the product that was delivered, once: when the held completion
// callback is the one of an attempt to buy that very product, that callback runs (it is what
// credits the purchase); otherwise (another product, no callback held, a purchase handed in again
// after a restart or completing after its deferred payment) the product's currency and amount
// from ProductsConfig are credited here through ConsumablesManager. A delivery of a product that
// ProductsConfig does not list is left unconfirmed, so the store hands it in again later.
class IAPManager final : public engine::sdk::store::IStoreListener, public engine::di::IInitializable
{
public:
    using Dependencies = engine::di::Deps<ProductsConfig&, Consumables::ConsumablesManager&>;

    // The environment given to the online services.
    inline static const std::string Environment = "production";
    // The catalog's text resource.
    static constexpr const char* PRODUCT_CATALOG = "IAPProductCatalog";

    IAPManager(ProductsConfig& productsConfig, Consumables::ConsumablesManager& consumablesManager);
    IAPManager(ProductsConfig& productsConfig, Consumables::ConsumablesManager& consumablesManager,
               IAPManagerPlatform platform);
    ~IAPManager() override;
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Starts the asynchronous start-up and returns at once; nothing waits for it.
    void Initialize() override;

    // The store's controller and extension provider are both set.
    [[nodiscard]] bool IsInitialized() const
    {
        return _storeController != nullptr && _storeExtensionProvider != nullptr;
    }

    // Replaces the two held callbacks, then starts buying the store product with the item's ID
    // (refused with a log line, and no callback, when the store is not initialised or the product
    // is not available). onPurchaseCompleted runs when the store delivers that product (not while
    // its payment is deferred) and credits it; onPurchaseFailed runs when a purchase fails.
    void InitiatePurchase(const ProductConfigItem& productConfigItem, std::function<void()> onPurchaseCompleted,
                          std::function<void()> onPurchaseFailed);

    // IStoreListener: the store's calls, on the main thread.
    void OnInitialized(engine::sdk::store::IStoreController& controller,
                       engine::sdk::store::IExtensionProvider& extensions) override;
    void OnInitializeFailed(engine::sdk::store::InitializationFailureReason reason) override;
    void OnInitializeFailed(engine::sdk::store::InitializationFailureReason reason,
                            const std::string& message) override;
    engine::sdk::store::PurchaseProcessingResult
    ProcessPurchase(const engine::sdk::store::PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const engine::sdk::store::Product& product,
                          engine::sdk::store::PurchaseFailureReason failureReason) override;

    // The sandbox store once the catalog has loaded, else nullptr (tests and tools).
    [[nodiscard]] engine::sdk::store::SandboxStore* Store() const { return _store.get(); }

private:
    engine::Task<> InitializeAsync();
    void HandleIAPProduceCatalogLoaded(const engine::assets::TextResourceHandle& operation);
    // Credits a delivered product that no held callback credits.
    void Credit(const ProductConfigItem& item);

    ProductsConfig& _productsConfig;
    Consumables::ConsumablesManager& _consumablesManager;
    IAPManagerPlatform _platform;

    engine::sdk::store::IStoreController* _storeController = nullptr;
    engine::sdk::store::IExtensionProvider* _storeExtensionProvider = nullptr;
    engine::sdk::store::IGooglePlayStoreExtensions* _googlePlayStoreExtensions = nullptr;
    std::function<void()> _onPurchaseCompleted;
    std::function<void()> _onPurchaseFailed;
    // The store product of the attempt whose callbacks are held.
    std::string _heldProductId;
    // The load of the product catalog, released when the service ends before it completes.
    engine::assets::TextResourceHandle _catalogLoad;
    std::unique_ptr<engine::sdk::store::SandboxStore> _store;
};

} // namespace Core::Game::Purchases
