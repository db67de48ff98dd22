/*
 * Takes the five configuration assets, refuses to exist without any one of them, and later hands
 * them to the container. Because the constructor throws on a missing asset, the binding step can
 * rely on five non-null pointers.
 */
#include "game/Core/Game/Installers/GameSettingsInstaller.h"

#include "engine/di/Container.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/Sounds/SoundsConfig.h"

#include <stdexcept>

namespace Core::Game::Installers
{

GameSettingsInstaller::GameSettingsInstaller(
    std::shared_ptr<Sounds::SoundsConfig> soundsConfig,
    std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig,
    std::shared_ptr<Purchases::ProductsConfig> productsConfig,
    std::shared_ptr<Core::UI::Ads::AdsConfig> adsConfig,
    std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> ingredientUnlockingIconsConfig)
    : _soundsConfig(std::move(soundsConfig)), _locationConfig(std::move(locationConfig)),
      _productsConfig(std::move(productsConfig)), _adsConfig(std::move(adsConfig)),
      _ingredientUnlockingIconsConfig(std::move(ingredientUnlockingIconsConfig))
{
    // The members are tested, not the parameters, because the parameters have been moved from and
    // are null by now. One message covers all five, so it does not tell which asset is missing.
    if (_soundsConfig == nullptr || _locationConfig == nullptr || _productsConfig == nullptr ||
        _adsConfig == nullptr || _ingredientUnlockingIconsConfig == nullptr)
    {
        throw std::logic_error(
            "GameSettingsInstaller needs its SoundsConfig, LocationConfig, ProductsConfig, AdsConfig and "
            "IngredientUnlockingIconsConfig; are the assets authored?");
    }
}

void GameSettingsInstaller::InstallBindings(engine::di::Container& container)
{
    // The shared pointers themselves are passed, and the installer keeps its own, so the assets
    // live at least as long as it does.
    container.BindInstance(_soundsConfig);
    container.BindInstance(_locationConfig);
    container.BindInstance(_productsConfig);
    container.BindInstance(_adsConfig);
    container.BindInstance(_ingredientUnlockingIconsConfig);
}

} // namespace Core::Game::Installers
