// The sandbox store's file of unconfirmed purchases, through two runs of the store. The first run
// loads the file and hands in every purchase it keeps (the app leaves every other one
// unconfirmed), a purchase is bought and left so, and the store saves as it goes; the second run
// loads what the first saved and must hand in exactly the purchases still unconfirmed. A file
// that is not a purchases file is kept aside byte for byte, with a message naming it, and the
// store still starts.
#include "FuzzSupport.h"

#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/sdk/store/SandboxStore.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace
{

using namespace engine::sdk::store;

// The purchases file as the store writes it.
struct PurchasesFile
{
    std::vector<SandboxStore::UnconfirmedPurchase> UnconfirmedPurchases;

    static auto JsonMembers()
    {
        return std::tuple{engine::JsonMember("UnconfirmedPurchases", &PurchasesFile::UnconfirmedPurchases)};
    }
};

using Purchase = SandboxStore::UnconfirmedPurchase;

[[nodiscard]] std::string Describe(const std::vector<Purchase>& purchases)
{
    std::string text;
    for (const auto& purchase : purchases)
    {
        text += " [" + purchase.TransactionId + " " + purchase.ProductId +
                (purchase.PaymentPending ? " pending]" : "]");
    }
    return text.empty() ? " none" : text;
}

[[nodiscard]] bool Same(const Purchase& a, const Purchase& b)
{
    return a.TransactionId == b.TransactionId && a.ProductId == b.ProductId &&
           a.PaymentPending == b.PaymentPending;
}

[[nodiscard]] bool Same(const std::vector<Purchase>& a, const std::vector<Purchase>& b)
{
    return std::ranges::equal(a, b, [](const Purchase& x, const Purchase& y) { return Same(x, y); });
}

// The game's own products (assets/config/IAPProductCatalog.json), all of them configured, as the
// game configures its store.
ProductCatalog Catalog()
{
    ProductCatalog catalog;
    catalog.products = {{"coins_small", ProductType::Consumable, "$0.99", "USD", true},
                        {"coins_large", ProductType::Consumable, "$4.99", "USD", true},
                        {"diamonds_small", ProductType::Consumable, "$1.99", "USD", true},
                        {"diamonds_large", ProductType::Consumable, "$9.99", "USD", true}};
    return catalog;
}

[[nodiscard]] bool Configured(const std::string& productId)
{
    static const ProductCatalog catalog = Catalog();
    return catalog.Find(productId) != nullptr;
}

// The app's side: records each delivery and confirms every other one, starting with the first.
class Listener final : public IStoreListener
{
public:
    explicit Listener(bool confirmAll) : _confirmAll(confirmAll) {}

    void OnInitialized(IStoreController& controller, IExtensionProvider& /*extensions*/) override
    {
        Controller = &controller;
    }
    void OnInitializeFailed(InitializationFailureReason /*reason*/) override
    {
        fuzz::Finding("the store did not start");
    }
    void OnInitializeFailed(InitializationFailureReason /*reason*/, const std::string& message) override
    {
        fuzz::Finding("the store did not start: " + message);
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) override
    {
        const Product& product = purchaseEvent.PurchasedProduct;
        const bool confirm = _confirmAll || Delivered.size() % 2 == 0;
        Delivered.push_back({product.TransactionId, product.Definition.Id, product.PaymentPending});
        if (!confirm)
        {
            Left.push_back(Delivered.back());
        }
        return confirm ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) override
    {
        fuzz::Finding("buying " + product.Definition.Id +
                      " failed: " + PurchaseFailureReasonName(failureReason));
    }

    IStoreController* Controller = nullptr;
    std::vector<Purchase> Delivered;
    // The deliveries left unconfirmed.
    std::vector<Purchase> Left;

private:
    bool _confirmAll;
};

// One run of the store: made, initialised and left to hand in what it keeps.
class Run
{
public:
    explicit Run(bool confirmAll) : _listener(confirmAll)
    {
        auto builder =
            ConfigurationBuilder::Instance(StandardPurchasingModule::Instance(AppStore::GooglePlay));
        ProductCatalog catalog = Catalog();
        for (const auto& item : catalog.AllProducts())
        {
            builder.AddProduct(item.id, item.type);
        }
        _store = std::make_unique<SandboxStore>(std::move(catalog), SandboxStoreSettings{});
        _store->Initialize(_listener, builder);
        Settle();
        if (_listener.Controller == nullptr)
        {
            fuzz::Finding("the store never said it started");
        }
    }

    void Buy(const std::string& productId)
    {
        const Product* product = _listener.Controller->Products().WithId(productId);
        if (product == nullptr)
        {
            fuzz::Finding("the store does not list " + productId);
        }
        _store->InitiatePurchase(*product);
        Settle();
    }

    [[nodiscard]] const Listener& App() const { return _listener; }

private:
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            _store->WaitUntilIdle();
            _runtime.Step(1.0f / 60.0f);
        }
    }

    engine::Runtime _runtime;
    Listener _listener;
    std::unique_ptr<SandboxStore> _store;
};

[[nodiscard]] std::vector<Purchase> Configured(const std::vector<Purchase>& purchases)
{
    std::vector<Purchase> configured;
    std::ranges::copy_if(purchases, std::back_inserter(configured),
                         [](const Purchase& purchase) { return Configured(purchase.ProductId); });
    return configured;
}

// The purchases a loaded file keeps: a transaction is one purchase, its first entry.
[[nodiscard]] std::vector<Purchase> Kept(const std::vector<Purchase>& purchases)
{
    std::vector<Purchase> kept;
    std::unordered_set<std::string> seen;
    std::ranges::copy_if(purchases, std::back_inserter(kept), [&](const Purchase& purchase) {
        return seen.insert(purchase.TransactionId).second;
    });
    return kept;
}

// The purchases of a loaded file as the store hands them in: the payments deferred in an earlier
// run have gone through, and a purchase of a product this build does not sell stays kept for one
// that does.
[[nodiscard]] std::vector<Purchase> HandedIn(std::vector<Purchase> purchases)
{
    for (auto& purchase : purchases)
    {
        purchase.PaymentPending = false;
    }
    return Configured(purchases);
}

[[nodiscard]] std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    const fuzz::Scratch& scratch = fuzz::Scratch::Get();
    scratch.Empty();
    const std::string name = SandboxStoreSettings{}.PurchasesFile;
    const std::string input(fuzz::Text(bytes, count));
    scratch.Write(name, input);
    std::optional<PurchasesFile> given;
    try
    {
        PurchasesFile file;
        engine::FromJson(engine::ParseJson(input), file);
        file.UnconfirmedPurchases = Kept(file.UnconfirmedPurchases);
        given = std::move(file);
    }
    catch (const std::exception&)
    {
    }
    fuzz::Quiet quiet;

    std::vector<Purchase> kept;
    {
        Run first(false);
        const Listener& app = first.App();
        if (!given)
        {
            if (ReadFile(scratch.File(name + ".broken")) != input)
            {
                fuzz::Finding("a file that is not a purchases file was not kept aside as it was");
            }
            if (!quiet.Log.Contains(engine::LogLevel::Error, scratch.File(name)))
            {
                fuzz::Finding("no message names the file that is not a purchases file");
            }
            if (!app.Delivered.empty())
            {
                fuzz::Finding("purchases were handed in from a file that is not a purchases file");
            }
        }
        else
        {
            const std::vector<Purchase> expected = HandedIn(given->UnconfirmedPurchases);
            if (!Same(app.Delivered, expected))
            {
                fuzz::Finding("the first run handed in" + Describe(app.Delivered) + " of" +
                              Describe(expected));
            }
            // What the store keeps for a build that sells it is handed in by no run of this one.
            for (const auto& purchase : given->UnconfirmedPurchases)
            {
                if (!Configured(purchase.ProductId))
                {
                    kept.push_back(purchase);
                }
            }
        }
        first.Buy("coins_small");
        first.Buy("diamonds_large");
        if (app.Delivered.size() < 2 || app.Delivered.back().ProductId != "diamonds_large")
        {
            fuzz::Finding("a purchase was not handed in:" + Describe(app.Delivered));
        }
        kept.insert(kept.end(), app.Left.begin(), app.Left.end());
    }
    for (auto& purchase : kept)
    {
        purchase.PaymentPending = false;
    }

    const std::string saved = ReadFile(scratch.File(name));
    PurchasesFile reloaded;
    try
    {
        engine::FromJson(engine::ParseJson(saved), reloaded);
    }
    catch (const std::exception& error)
    {
        fuzz::Finding(std::string("the saved purchases file does not load: ") + error.what() + "\n" + saved);
    }
    {
        Run second(true);
        const std::vector<Purchase> expected = Configured(kept);
        if (!Same(second.App().Delivered, expected))
        {
            fuzz::Finding("the second run handed in" + Describe(second.App().Delivered) + " of" +
                          Describe(expected) + "\nsaved: " + saved);
        }
    }
    PurchasesFile last;
    engine::FromJson(engine::ParseJson(ReadFile(scratch.File(name))), last);
    std::vector<Purchase> unsold;
    std::ranges::copy_if(kept, std::back_inserter(unsold),
                         [](const Purchase& purchase) { return !Configured(purchase.ProductId); });
    if (!Same(last.UnconfirmedPurchases, unsold))
    {
        fuzz::Finding("after every purchase was confirmed the file keeps" +
                      Describe(last.UnconfirmedPurchases) + " in place of" + Describe(unsold));
    }
    return 0;
}
