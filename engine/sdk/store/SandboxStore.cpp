/*
 * Sells catalog products without a real shop and keeps each purchase in a file until the app
 * confirms it. Work on the unconfirmed list and its file runs in tasks on _thread, one after
 * another, while the listener is called on the main thread. A purchase is saved, handed in through
 * HandIn and Deliver, and removed by ConfirmQueued once the listener completes it or
 * ConfirmPendingPurchase is called. What is still unconfirmed is loaded and handed in again by the
 * next run's Initialize, which must come before any purchase.
 */
#include "engine/sdk/store/SandboxStore.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace engine::sdk::store
{

namespace
{
// The root object of the purchases file. The text given to JsonMember is the key on disk, so
// changing it would lose touch with the purchases earlier runs have written.
struct PurchasesFile
{
    std::vector<SandboxStore::UnconfirmedPurchase> UnconfirmedPurchases;

    static auto JsonMembers()
    {
        return std::tuple{JsonMember("UnconfirmedPurchases", &PurchasesFile::UnconfirmedPurchases)};
    }
};
} // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::Unknown:
        break;
    }
    return "Unknown";
}

SandboxStore::SandboxStore(ProductCatalog catalog, SandboxStoreSettings settings)
    : _catalog(std::move(catalog)), _settings(std::move(settings)),
      _purchasesFile(Application::PersistentDataPath() + "/" + _settings.PurchasesFile)
{
    // Transaction IDs stay unique across runs: each run has its own prefix.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    _runId = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

SandboxStore::~SandboxStore() = default;

// The listener is kept by address and must outlive the callbacks; the product definitions are
// copied into the task, so the builder may go once this returns.
void SandboxStore::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder)
{
    if (_initializeStarted)
    {
        throw std::logic_error("the sandbox store is initialised once");
    }
    _initializeStarted = true;
    _listener = &listener;
    _thread.Run([this, definitions = builder.Products()]() {
        // With nothing configured, _initialized stays false, and later purchases are answered with
        // PurchasingUnavailable.
        if (definitions.empty())
        {
            _thread.ToMainThread([this]() {
                _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                              "no products were configured");
            });
            return;
        }
        std::vector<Product> products;
        for (const auto& definition : definitions)
        {
            Product product;
            product.Definition = definition;
            // A definition the catalog does not list is still passed on, with the availability and
            // metadata of a default Product.
            if (const ProductCatalogItem* item = _catalog.Find(definition.Id))
            {
                const bool withheld = std::ranges::find(_settings.UnavailableProducts, definition.Id) !=
                                      _settings.UnavailableProducts.end();
                product.AvailableToPurchase = item->available && !withheld;
                product.Metadata = {item->priceText, item->currencyCode};
            }
            products.push_back(std::move(product));
        }
        // Two copies, one for each thread: Snapshot reads _configured on the store's thread, while
        // _products belongs to the main thread. OnInitialized is queued here, ahead of the
        // purchases handed in below.
        _configured = products;
        LoadPurchases();
        _thread.ToMainThread([this, products = std::move(products)]() mutable {
            _products = ProductCollection(std::move(products));
            _initialized = true;
            _listener->OnInitialized(*this, *this);
        });
        // The payments deferred in an earlier run have gone through meanwhile.
        bool settled = false;
        for (auto& purchase : _unconfirmed)
        {
            settled = settled || purchase.PaymentPending;
            purchase.PaymentPending = false;
        }
        if (settled)
        {
            SavePurchases();
        }
        // Collects every unconfirmed transaction, including those HandIn passes over because their
        // product is not configured. The list is sent after the hand-ins are queued, and also when
        // it is empty.
        std::vector<std::string> held;
        held.reserve(_unconfirmed.size());
        for (const auto& purchase : _unconfirmed)
        {
            HandIn(purchase);
            held.push_back(purchase.TransactionId);
        }
        _thread.ToMainThread(
            [this, held = std::move(held)]() { _listener->OnUnconfirmedPurchasesListed(held); });
    });
}

void SandboxStore::InitiatePurchase(const Product& product)
{
    if (!_initialized)
    {
        _thread.ToMainThread([this, product]() {
            _listener->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        });
        return;
    }
    // The store's own entry decides and is the one sold; the caller's product supplies only the
    // id.
    const Product* listed = _products.WithId(product.Definition.Id);
    if (listed == nullptr || !listed->AvailableToPurchase)
    {
        _thread.ToMainThread([this, product]() {
            _listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        });
        return;
    }
    // The outcome is copied when the purchase is started, so a setting changed later does not
    // affect one already queued.
    _thread.Run([this, product = *listed, outcome = _settings.Outcome]() {
        if (outcome == PurchaseOutcome::Fail)
        {
            _thread.ToMainThread([this, product]() {
                _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            });
            return;
        }
        // With run id 1700000000000 and the counter at 3, the transaction is 1700000000000-3 and
        // the counter moves on to 4. A deferred purchase is stored and handed in as well, marked
        // as payment pending.
        UnconfirmedPurchase purchase{_runId + "-" + std::to_string(_nextTransaction++), product.Definition.Id,
                                     outcome == PurchaseOutcome::Defer};
        // Kept before it is handed in: if the app ends before it answers, the purchase is not lost.
        _unconfirmed.push_back(purchase);
        if (!SavePurchases())
        {
            // Not kept, so not sold: a purchase only in memory would be lost to a kill.
            _unconfirmed.pop_back();
            _thread.ToMainThread(
                [this, product]() { _listener->OnPurchaseFailed(product, PurchaseFailureReason::Unknown); });
            return;
        }
        HandIn(purchase);
    });
}

// A deferred purchase that is still unconfirmed reaches the listener a second time here, under the
// same transaction id but with PaymentPending now false. The flags are cleared and saved in one
// write before the first hand-in.
void SandboxStore::SettleDeferredPayments()
{
    _thread.Run([this]() {
        std::vector<UnconfirmedPurchase> settled;
        for (auto& purchase : _unconfirmed)
        {
            if (purchase.PaymentPending)
            {
                purchase.PaymentPending = false;
                settled.push_back(purchase);
            }
        }
        if (settled.empty())
        {
            return;
        }
        SavePurchases();
        for (const auto& purchase : settled)
        {
            HandIn(purchase);
        }
    });
}

Product SandboxStore::Snapshot(const UnconfirmedPurchase& purchase) const
{
    for (const auto& product : _configured)
    {
        if (product.Definition.Id == purchase.ProductId)
        {
            Product handed = product;
            handed.TransactionId = purchase.TransactionId;
            handed.PaymentPending = purchase.PaymentPending;
            return handed;
        }
    }
    // An empty product means that no configured product matches; HandIn recognises it by its empty
    // id.
    return {};
}

void SandboxStore::HandIn(const UnconfirmedPurchase& purchase)
{
    Product product = Snapshot(purchase);
    if (product.Definition.Id.empty())
    {
        // A product this run does not configure stays unconfirmed for a run that does.
        return;
    }
    // The main thread gets a finished copy, so it does not read _unconfirmed while the store's
    // thread may be changing it.
    _thread.ToMainThread([this, product = std::move(product)]() mutable { Deliver(std::move(product)); });
}

void SandboxStore::Deliver(Product product)
{
    const PurchaseProcessingResult result = _listener->ProcessPurchase(PurchaseEventArgs{product});
    // Any other result leaves the purchase in the list and the file until ConfirmPendingPurchase
    // names it; failing that, the next run hands it in again.
    if (result == PurchaseProcessingResult::Complete)
    {
        QueueConfirmation(product.TransactionId);
    }
}

void SandboxStore::ConfirmPendingPurchase(const Product& product)
{
    QueueConfirmation(product.TransactionId);
}

void SandboxStore::QueueConfirmation(const std::string& transactionId)
{
    bool schedule = false;
    {
        std::lock_guard lock(_confirmMutex);
        _toConfirm.push_back(transactionId);
        // Only the call that turns the flag from false to true schedules a task. Three
        // confirmations arriving before that task runs give true, false, false: one task and at
        // most one file write for all three.
        schedule = !std::exchange(_confirmDue, true);
    }
    if (schedule)
    {
        _thread.Run([this]() { ConfirmQueued(); });
    }
}

void SandboxStore::ConfirmQueued()
{
    std::vector<std::string> confirmed;
    {
        // The list is taken and the flag cleared under one lock. An id queued afterwards finds the
        // flag false and schedules its own task; were the flag cleared later, that id could be
        // left waiting with no task to pick it up.
        std::lock_guard lock(_confirmMutex);
        confirmed.swap(_toConfirm);
        _confirmDue = false;
    }
    const std::unordered_set<std::string> ids(confirmed.begin(), confirmed.end());
    // Ids that match no entry remove nothing but are still reported. If two ids are queued and one
    // was removed earlier, removed is 1, the file is written once and both are reported; if
    // removed is 0, no write is needed.
    const auto removed = std::erase_if(_unconfirmed, [&](const UnconfirmedPurchase& purchase) {
        return ids.contains(purchase.TransactionId);
    });
    // Only a confirmation the file holds is reported: one it lost would hand the purchase in
    // again at the next start.
    if (removed > 0 && !SavePurchases())
    {
        return;
    }
    _thread.ToMainThread(
        [this, confirmed = std::move(confirmed)]() { _listener->OnPurchasesConfirmed(confirmed); });
}

// Fills _unconfirmed from the file. A missing file is a normal first start and leaves the list
// empty, one that cannot be read is left alone, and one that cannot be parsed is moved aside.
void SandboxStore::LoadPurchases()
{
    bool missing = false;
    std::string unreadable;
    const std::optional<std::string> text =
        RegularFile::Read(_purchasesFile, unreadable, RegularFile::MAX_READ_SIZE, &missing);
    if (!text)
    {
        if (!missing)
        {
            // Its contents are unknown (no permission, a FIFO or a device in its place, far too
            // large): it is neither read nor replaced, and this run keeps its purchases in memory.
            _keepFileUntouched = true;
            _thread.ToMainThread([file = _purchasesFile, unreadable]() {
                Log::Error("sandbox store: " + file + ": " + unreadable +
                           "; the file is left as it is, and this run keeps its purchases in memory only");
            });
        }
        return;
    }
    try
    {
        PurchasesFile file;
        FromJson(ParseJson(*text), file);
        // A transaction is one purchase: listed again (by an edited or mended file), it would be
        // handed in, and credited, twice. The first entry is kept.
        std::unordered_set<std::string> seen;
        std::vector<std::string> repeated;
        _unconfirmed.clear();
        for (auto& purchase : file.UnconfirmedPurchases)
        {
            // insert reports false for an id already seen. Entries A, B, A load as A, B with one
            // repeat, and the warning gives no count; A, A, A loads as A with a count of 2.
            if (seen.insert(purchase.TransactionId).second)
            {
                _unconfirmed.push_back(std::move(purchase));
            }
            else
            {
                repeated.push_back(purchase.TransactionId);
            }
        }
        if (!repeated.empty())
        {
            _thread.ToMainThread([file = _purchasesFile, first = repeated.front(),
                                  count = repeated.size()]() {
                Log::Warning(
                    "sandbox store: " + file + " lists transaction '" + first + "' more than once" +
                    (count > 1 ? " (" + std::to_string(count) + " repeated entries in all)" : std::string()) +
                    "; each transaction is handed in once, as its first entry");
            });
        }
    }
    catch (const std::exception& e)
    {
        // Moved aside rather than overwritten: it may hold purchases the player paid for.
        std::string moveError;
        const std::string aside = AtomicFile::MoveAside(_purchasesFile, moveError);
        // An empty name means the move failed and the old file is still in place, so saving is
        // switched off for this run. After a successful move the path is free, and the next save
        // starts a new file.
        _keepFileUntouched = aside.empty();
        _thread.ToMainThread([file = _purchasesFile, what = std::string(e.what()), aside, moveError]() {
            Log::Error("sandbox store: " + file + " is not a purchases file (" + what + "); " +
                       (aside.empty() ? "it could not be moved aside (" + moveError +
                                            "), so this run keeps its purchases in memory only"
                                      : "kept as " + aside));
        });
    }
}

bool SandboxStore::SavePurchases()
{
    // Keeping purchases in memory counts as success here, so that buying and confirming still work
    // in a run that must not touch the file.
    if (_keepFileUntouched)
    {
        return true;
    }
    PurchasesFile file{_unconfirmed};
    // The whole list is written each time, not just the change. On failure the caller reacts to
    // the false: InitiatePurchase takes the purchase back, and ConfirmQueued does not report the
    // confirmation.
    const std::string failure = AtomicFile::Write(_purchasesFile, DumpJson(ToJson(file)));
    if (!failure.empty())
    {
        _thread.ToMainThread([failure]() { Log::Error("sandbox store: " + failure); });
        return false;
    }
    return true;
}

} // namespace engine::sdk::store
