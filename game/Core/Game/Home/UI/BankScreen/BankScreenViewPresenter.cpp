#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"

namespace Core::Game::Home::UI::BankScreen
{

BankScreenViewPresenter::BankScreenViewPresenter(Purchases::ProductsConfig& productsConfig,
                                                 Consumables::ConsumablesManager& consumablesManager,
                                                 Common::SoundManager& soundManager,
                                                 Purchases::IAPManager& iapManager,
                                                 Core::UI::Ads::AdsManager& adsManager,
                                                 const Core::UI::Ads::AdsConfig& adsConfig)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _productsConfig(productsConfig),
      _consumablesManager(consumablesManager), _iapManager(iapManager), _adsManager(adsManager),
      _adsConfig(adsConfig)
{
}

void BankScreenViewPresenter::InitializeView()
{
    InitializeBankAdsItem();
    InitializeBankItems();
    // The screen's BindView only: the veil closes the bank, no button sound.
    BindView();
}

void BankScreenViewPresenter::InitializeBankAdsItem()
{
    const bool available = _adsManager.BankRewardedShowAvailable();
    BankItemRewardedAds& row = *TypedView().BankItemRewardedAds();
    row.UpdateView(available, _adsConfig.BankRewardedDiamondsAmount());
    if (available)
    {
        row.WatchButton()->OnClick.AddListener(this, &BankScreenViewPresenter::WatchRewardedAds);
    }
}

void BankScreenViewPresenter::InitializeBankItems()
{
    const std::vector<BankItem*> rows = TypedView().BankItems();
    const auto& items = _productsConfig.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i >= rows.size())
        {
            // A template with too few rows sells what it can show.
            engine::Log::Error("the bank template '" + TemplateAddress() + "' has " +
                               std::to_string(rows.size()) + " rows for " + std::to_string(items.size()) +
                               " products; add rows to it");
            return;
        }
        BankItem& row = *rows[i];
        row.InitializeItem(items[i]);
        row.OnPurchase.Add(&_iapManager, &Purchases::IAPManager::InitiatePurchase);
        // IAPManager credits every delivered purchase itself (the delivered product, saved with
        // its transaction) before the row hears of it, so the row's completion only records it:
        // crediting here as well would pay the pack twice. The Home HUD's counters follow the
        // credit's ConsumableAmountChangedSignal.
        row.OnPurchaseSuccess = [](const Purchases::ProductConfigItem& product) {
            engine::Log::Info(engine::TextFormat::Format(
                "Purchase credited: {0} {1} for {2}",
                {engine::Culture::Current().FormatInt(product.ConsumableAmount),
                 Consumables::ConsumableTypeName(product.ConsumableType), product.ID}));
        };
    }
}

void BankScreenViewPresenter::ApplyConsumables(Consumables::ConsumableType consumableType, int amount)
{
    engine::Log::Info(engine::TextFormat::Format(
        "ApplyConsumables {0} {1}",
        {Consumables::ConsumableTypeName(consumableType), engine::Culture::Current().FormatInt(amount)}));
    // An amount of 0 is refused with nothing to tell; any other refusal is a credit lost.
    if (!_consumablesManager.TryApplyConsumableChange(consumableType, amount) && amount != 0)
    {
        engine::Log::Error(engine::TextFormat::Format(
            "the bank's credit of {1} {0} is refused: the balance of {2} cannot take it",
            {Consumables::ConsumableTypeName(consumableType), engine::Culture::Current().FormatInt(amount),
             engine::Culture::Current().FormatInt(_consumablesManager.GetConsumableAmount(consumableType))}));
    }
}

void BankScreenViewPresenter::WatchRewardedAds() {}

void BankScreenViewPresenter::OnRewardedSuccess()
{
    ApplyConsumables(Consumables::ConsumableType::Diamond, _adsConfig.BankRewardedDiamondsAmount());
    InitializeBankAdsItem();
}

void BankScreenViewPresenter::OnRewardedFail() { InitializeBankAdsItem(); }

} // namespace Core::Game::Home::UI::BankScreen
