#pragma once

#include "engine/di/AssetInstaller.h"

#include <memory>

namespace Core::Game::Home::Configs
{
class IngredientUnlockingIconsConfig;
}
namespace Core::Game::Play::Location::Data
{
class LocationConfig;
}
namespace Core::Game::Purchases
{
class ProductsConfig;
}
namespace Core::Sounds
{
class SoundsConfig;
}
namespace Core::UI::Ads
{
class AdsConfig;
}

namespace Core::Game::Installers
{

// The authored settings asset of the project context: binds the configuration assets as
// single instances, in field order.
class GameSettingsInstaller final : public engine::di::AssetInstaller
{
public:
    GameSettingsInstaller(std::shared_ptr<Sounds::SoundsConfig> soundsConfig,
                          std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig,
                          std::shared_ptr<Purchases::ProductsConfig> productsConfig,
                          std::shared_ptr<Core::UI::Ads::AdsConfig> adsConfig,
                          std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> ingredientUnlockingIconsConfig);

    void InstallBindings(engine::di::Container& container) override;

private:
    std::shared_ptr<Sounds::SoundsConfig> _soundsConfig;
    std::shared_ptr<Play::Location::Data::LocationConfig> _locationConfig;
    std::shared_ptr<Purchases::ProductsConfig> _productsConfig;
    std::shared_ptr<Core::UI::Ads::AdsConfig> _adsConfig;
    std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> _ingredientUnlockingIconsConfig;
};

} // namespace Core::Game::Installers
