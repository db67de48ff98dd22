#pragma once

// The vocabulary of the in-app store between the sandbox store and the app: products, the
// configuration the app builds, the listener the app implements and the controller and
// extensions the store hands back. Only what the game uses is here (see SandboxStore.h).

#include <string>
#include <vector>

namespace engine::sdk::store
{

enum class ProductType
{
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

enum class AppStore
{
    GooglePlay,
};

struct ProductDefinition
{
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata
{
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

// A store product. A product handed in with a purchase also carries that purchase's
// transaction and whether its payment is still outstanding (a deferred purchase).
struct Product
{
    ProductDefinition Definition;
    bool AvailableToPurchase = false;
    ProductMetadata Metadata;
    std::string TransactionId;
    bool PaymentPending = false;
};

// The products of an initialised store, in the order they were configured.
class ProductCollection
{
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<Product> products) : _products(std::move(products)) {}

    [[nodiscard]] const std::vector<Product>& All() const { return _products; }
    // The product with this ID, or nullptr.
    [[nodiscard]] const Product* WithId(const std::string& productId) const
    {
        for (const auto& product : _products)
        {
            if (product.Definition.Id == productId)
            {
                return &product;
            }
        }
        return nullptr;
    }

private:
    std::vector<Product> _products;
};

// The store module for one app store.
struct StandardPurchasingModule
{
    [[nodiscard]] static StandardPurchasingModule Instance(AppStore store)
    {
        return StandardPurchasingModule{store};
    }
    AppStore Store = AppStore::GooglePlay;
};

// What the app asks the store to sell.
class ConfigurationBuilder
{
public:
    [[nodiscard]] static ConfigurationBuilder Instance(StandardPurchasingModule module)
    {
        return ConfigurationBuilder(module);
    }

    ConfigurationBuilder& AddProduct(std::string id, ProductType type)
    {
        _products.push_back({std::move(id), type});
        return *this;
    }

    [[nodiscard]] const std::vector<ProductDefinition>& Products() const { return _products; }
    [[nodiscard]] AppStore Store() const { return _module.Store; }

private:
    explicit ConfigurationBuilder(StandardPurchasingModule module) : _module(module) {}

    StandardPurchasingModule _module;
    std::vector<ProductDefinition> _products;
};

struct PurchaseEventArgs
{
    Product PurchasedProduct;
};

enum class PurchaseProcessingResult
{
    // The app has taken the purchase; the store confirms it and never hands it in again.
    Complete,
    // The app has not taken it yet; the store keeps it unconfirmed and hands it in again later.
    Pending,
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    PaymentDeclined,
    UserCancelled,
    Unknown,
};

[[nodiscard]] const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

class IStoreController
{
public:
    virtual ~IStoreController() = default;
    [[nodiscard]] virtual const ProductCollection& Products() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // Confirms a purchase that the app answered Pending and has taken since (its credit is
    // saved): the store stops handing it in. product is the one handed in with the purchase.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IGooglePlayStoreExtensions
{
public:
    virtual ~IGooglePlayStoreExtensions() = default;
    // True when the purchase handed in with product still waits for its payment.
    [[nodiscard]] virtual bool IsPurchasedProductDeferred(const Product& product) const = 0;
};

class IExtensionProvider
{
public:
    virtual ~IExtensionProvider() = default;
    [[nodiscard]] virtual IGooglePlayStoreExtensions& GooglePlayStoreExtensions() = 0;
};

// What the app implements to hear from the store. Every call arrives on the main thread.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) = 0;

    // The store has recorded these purchases confirmed (answered Complete, or confirmed with
    // ConfirmPendingPurchase): none of them is handed in again. A listener that keeps its own
    // record of the purchases it took can let go of them now.
    virtual void OnPurchasesConfirmed(const std::vector<std::string>& /*transactionIds*/) {}
    // Once per initialisation, after the purchases left unconfirmed by earlier runs have been
    // handed in: the transactions of every purchase the store holds unconfirmed. A purchase of
    // an earlier run that is not among them has been confirmed.
    virtual void OnUnconfirmedPurchasesListed(const std::vector<std::string>& /*transactionIds*/) {}
};

} // namespace engine::sdk::store
