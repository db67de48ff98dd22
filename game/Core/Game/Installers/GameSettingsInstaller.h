#pragma once

#include "engine/di/AssetInstaller.h"

#include <memory>

namespace Core::Game::Play::Location::Data
{
class LocationConfig;
}
namespace Core::Sounds
{
class SoundsConfig;
}

namespace Core::Game::Installers
{

// The authored settings asset of the project context: binds the configuration assets as
// single instances, in field order.
class GameSettingsInstaller final : public engine::di::AssetInstaller
{
public:
    GameSettingsInstaller(std::shared_ptr<Sounds::SoundsConfig> soundsConfig,
                          std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig);

    void InstallBindings(engine::di::Container& container) override;

private:
    // ProductsConfig, AdsConfig and IngredientUnlockingIconsConfig follow the location with
    // their own subsystems.
    std::shared_ptr<Sounds::SoundsConfig> _soundsConfig;
    std::shared_ptr<Play::Location::Data::LocationConfig> _locationConfig;
};

} // namespace Core::Game::Installers
