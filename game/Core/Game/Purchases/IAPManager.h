#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/core/Forward.h"
#include "engine/di/Forward.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/Forward.h"
#include "engine/sdk/store/SandboxStore.h"
#include "engine/sdk/store/StoreTypes.h"
#include "engine/tasks/Task.h"
#include "game/Core/Consumables/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
// with itself as the listener. Afterwards it buys one product at a time for the bank and credits
// every purchase the store delivers (see CreditDeliveries for where and why).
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
    // is not available). onPurchaseCompleted runs once the store has delivered that product (not
    // while its payment is deferred) and its credit is saved: it tells the caller of the credit
    // and credits nothing itself. onPurchaseFailed runs when a purchase fails.
    void InitiatePurchase(const ProductConfigItem& productConfigItem,
                          std::function<void()> onPurchaseCompleted, std::function<void()> onPurchaseFailed);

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
    void OnPurchasesConfirmed(const std::vector<std::string>& transactionIds) override;
    void OnUnconfirmedPurchasesListed(const std::vector<std::string>& transactionIds) override;

    // The sandbox store once the catalog has loaded, else nullptr (tests and tools).
    [[nodiscard]] engine::sdk::store::SandboxStore* Store() const { return _store.get(); }

private:
    engine::Task<> InitializeAsync();
    void HandleIAPProduceCatalogLoaded(const engine::assets::TextResourceHandle& operation);
    // Credits the purchases delivered during this frame, in one write of the profile, and
    // confirms to the store those whose credit is saved. Runs once a frame, after the store's
    // deliveries have reached the main thread.
    void CreditDeliveries();

    struct Delivery
    {
        engine::sdk::store::Product Product;
        const ProductConfigItem* Item;
    };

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
    // Delivered this frame, answered Pending until CreditDeliveries has saved their credit.
    std::vector<Delivery> _deliveries;
    engine::Runtime* _runtime = nullptr;
    unsigned long _creditHook = 0;
    // The load of the product catalog, released when the service ends before it completes.
    engine::assets::TextResourceHandle _catalogLoad;
    std::unique_ptr<engine::sdk::store::SandboxStore> _store;
};

} // namespace Core::Game::Purchases
