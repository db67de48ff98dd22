#pragma once

#include "engine/di/Forward.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Purchases/IAPManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

#include <string>

namespace Core::Game::Home::UI::BankScreen
{

class BankScreenView;

// The bank's logic: row i sells product i of ProductsConfig through the store, which credits the
// delivered product itself (IAPManager); the row only hears of the saved credit. The
// free-diamonds row offers the rewarded ad's diamonds while rewarded shows remain for this run
// (its watch button has no action).
class BankScreenViewPresenter final
    : public Core::UI::Elements::Base::ViewPresenter<BankScreenView,
                                                     Core::UI::Elements::Screen::ScreenViewPresenter>
{
public:
    using Dependencies =
        engine::di::Deps<Purchases::ProductsConfig&, Consumables::ConsumablesManager&, Common::SoundManager&,
                         Purchases::IAPManager&, Core::UI::Ads::AdsManager&, const Core::UI::Ads::AdsConfig&>;

    BankScreenViewPresenter(Purchases::ProductsConfig& productsConfig,
                            Consumables::ConsumablesManager& consumablesManager,
                            Common::SoundManager& soundManager, Purchases::IAPManager& iapManager,
                            Core::UI::Ads::AdsManager& adsManager, const Core::UI::Ads::AdsConfig& adsConfig);

    static inline const std::string TEMPLATE_ADDRESS = "UI/BankScreen";
    static inline const std::string AD_PLACEMENT_NAME = "bank_free_diamond";

    void InitializeView() override;

    [[nodiscard]] Purchases::ProductsConfig& ProductsConfig() const { return _productsConfig; }
    [[nodiscard]] Consumables::ConsumablesManager& ConsumablesManager() const { return _consumablesManager; }
    [[nodiscard]] Purchases::IAPManager& IAPManager() const { return _iapManager; }
    [[nodiscard]] Core::UI::Ads::AdsManager& AdsManager() const { return _adsManager; }
    [[nodiscard]] const Core::UI::Ads::AdsConfig& AdsConfig() const { return _adsConfig; }

private:
    void InitializeBankAdsItem();
    void InitializeBankItems();
    void ApplyConsumables(Consumables::ConsumableType consumableType, int amount);
    void WatchRewardedAds();
    // Kept for a rewarded ad's outcome; no ad is shown, so nothing calls them.
    void OnRewardedSuccess();
    void OnRewardedFail();

    Purchases::ProductsConfig& _productsConfig;
    Consumables::ConsumablesManager& _consumablesManager;
    Purchases::IAPManager& _iapManager;
    Core::UI::Ads::AdsManager& _adsManager;
    const Core::UI::Ads::AdsConfig& _adsConfig;
};

} // namespace Core::Game::Home::UI::BankScreen
