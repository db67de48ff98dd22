/*
 * Maps the keys of the HUD template to the view's private handles, after the fields of the base
 * view. The keys are the members' names without the underscore and with a capital first letter.
 */
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::Game::Home::UI::HUD
{

void HomeHUDView::RegisterType(engine::assets::TypeRegistrar<HomeHUDView>& type)
{
    // The strings are the contract with the template: a member can be renamed freely, but a
    // changed key has to be changed in the template too. The member pointer fixes the type of each
    // widget.
    type.Base<Core::UI::Elements::Base::ViewBase>()
        .Field("LoadingPopup", &HomeHUDView::_loadingPopup)
        .Field("CoinsAmount", &HomeHUDView::_coinsAmount)
        .Field("DiamondsAmount", &HomeHUDView::_diamondsAmount)
        .Field("PlayButtonText", &HomeHUDView::_playButtonText)
        .Field("PlayButton", &HomeHUDView::_playButton)
        .Field("SettingsButton", &HomeHUDView::_settingsButton)
        .Field("BankButton", &HomeHUDView::_bankButton)
        .Field("DiamondsBankButton", &HomeHUDView::_diamondsBankButton)
        .Field("LocationUpgradeButton", &HomeHUDView::_locationUpgradeButton)
        .Field("ItemUnlockProgressSlider", &HomeHUDView::_itemUnlockProgressSlider)
        .Field("UnlockingItemImage", &HomeHUDView::_unlockingItemImage)
        .Field("ResetData", &HomeHUDView::_resetData)
        .Field("SetMaxLevel", &HomeHUDView::_setMaxLevel);
}

} // namespace Core::Game::Home::UI::HUD
