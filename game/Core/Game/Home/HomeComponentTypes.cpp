/*
 * Ties the class names written in scene and template files to the C++ components behind them, in
 * one static call with no state of its own. A component of a file is looked up by its name, so the
 * call belongs before the first load of a file that uses one of these.
 */
#include "game/Core/Game/Home/HomeComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Home/Installers/HomeSceneInstaller.h"
#include "game/Core/Game/Home/UI/BankScreen/BankItem.h"
#include "game/Core/Game/Home/UI/BankScreen/BankItemRewardedAds.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeItem.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"
#include "game/Core/Game/UI/Screen/SettingsScreenView.h"

namespace Core::Game::Home
{

void HomeComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    // The string is the name the files use: renaming the class alone leaves them working, changing
    // the string does not.
    ComponentRegistry::Register<Installers::HomeSceneInstaller>("HomeSceneInstaller");
    ComponentRegistry::Register<UI::HUD::HomeHUDView>("HomeHUDView");
    ComponentRegistry::Register<UI::LocationUpgradeScreen::LocationUpgradeItem>("LocationUpgradeItem");
    ComponentRegistry::Register<UI::LocationUpgradeScreen::LocationUpgradeScreenView>(
        "LocationUpgradeScreenView");
    ComponentRegistry::Register<UI::BankScreen::BankItem>("BankItem");
    ComponentRegistry::Register<UI::BankScreen::BankItemRewardedAds>("BankItemRewardedAds");
    ComponentRegistry::Register<UI::BankScreen::BankScreenView>("BankScreenView");
    // Game:: is needed here, as a plain UI:: inside this namespace means Core::Game::Home::UI.
    ComponentRegistry::Register<Game::UI::Screen::SettingsScreenView>("SettingsScreenView");
}

} // namespace Core::Game::Home
