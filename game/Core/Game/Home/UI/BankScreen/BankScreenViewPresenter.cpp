#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"

namespace Core::Game::Home::UI::BankScreen
{

BankScreenViewPresenter::BankScreenViewPresenter(Purchases::ProductsConfig& productsConfig,
                                                 Consumables::ConsumablesManager& consumablesManager,
                                                 Common::SoundManager& soundManager, Purchases::IAPManager& iapManager,
                                                 Core::UI::Ads::AdsManager& adsManager,
                                                 const Core::UI::Ads::AdsConfig& adsConfig)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _productsConfig(productsConfig),
      _consumablesManager(consumablesManager), _iapManager(iapManager), _adsManager(adsManager), _adsConfig(adsConfig)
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
            engine::Log::Error("the bank template '" + TemplateAddress() + "' has " + std::to_string(rows.size()) +
                               " rows for " + std::to_string(items.size()) + " products; add rows to it");
            return;
        }
        BankItem& row = *rows[i];
        row.InitializeItem(items[i]);
        row.OnPurchase.Add(&_iapManager, &Purchases::IAPManager::InitiatePurchase);
        // The credit may arrive after the bank has closed, so the handler keeps the presenter.
        const auto self = std::static_pointer_cast<BankScreenViewPresenter>(shared_from_this());
        row.OnPurchaseSuccess = [self](const Purchases::ProductConfigItem& product) {
            self->ApplyConsumables(product.ConsumableType, product.ConsumableAmount);
        };
    }
}

void BankScreenViewPresenter::ApplyConsumables(Consumables::ConsumableType consumableType, int amount)
{
    engine::Log::Info(engine::TextFormat::Format(
        "ApplyConsumables {0} {1}",
        {Consumables::ConsumableTypeName(consumableType), engine::Culture::Current().FormatInt(amount)}));
    (void)_consumablesManager.TryApplyConsumableChange(consumableType, amount);
}

void BankScreenViewPresenter::WatchRewardedAds() {}

void BankScreenViewPresenter::OnRewardedSuccess()
{
    ApplyConsumables(Consumables::ConsumableType::Diamond, _adsConfig.BankRewardedDiamondsAmount());
    InitializeBankAdsItem();
}

void BankScreenViewPresenter::OnRewardedFail() { InitializeBankAdsItem(); }

} // namespace Core::Game::Home::UI::BankScreen
