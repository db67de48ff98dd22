/*
 * Declares the installer that carries the configuration assets from the constructor to the
 * container. The assets are held by shared pointer, which works with types that are only declared,
 * so this header needs just the Forward headers; the source file includes the full definitions.
 */
#pragma once

#include "engine/di/AssetInstaller.h"
#include "game/Core/Ads/Forward.h"
#include "game/Core/Game/Home/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Game/Purchases/Forward.h"
#include "game/Core/Sounds/Forward.h"

#include <memory>

namespace Core::Game::Installers
{

// The authored settings asset of the project context: binds the configuration assets as
// single instances, in field order.
class GameSettingsInstaller final : public engine::di::AssetInstaller
{
public:
    GameSettingsInstaller(
        std::shared_ptr<Sounds::SoundsConfig> soundsConfig,
        std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig,
        std::shared_ptr<Purchases::ProductsConfig> productsConfig,
        std::shared_ptr<Core::UI::Ads::AdsConfig> adsConfig,
        std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> ingredientUnlockingIconsConfig);

    void InstallBindings(engine::di::Container& container) override;

private:
    // Set once by the constructor and never null afterwards. A new configuration asset needs a
    // field, a constructor parameter, a place in the null check and a BindInstance call.
    std::shared_ptr<Sounds::SoundsConfig> _soundsConfig;
    std::shared_ptr<Play::Location::Data::LocationConfig> _locationConfig;
    std::shared_ptr<Purchases::ProductsConfig> _productsConfig;
    std::shared_ptr<Core::UI::Ads::AdsConfig> _adsConfig;
    std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> _ingredientUnlockingIconsConfig;
};

} // namespace Core::Game::Installers
