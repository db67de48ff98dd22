#include "game/Core/Game/Installers/GameSettingsInstaller.h"

#include "engine/di/Container.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Sounds/SoundsConfig.h"

#include <stdexcept>

namespace Core::Game::Installers
{

GameSettingsInstaller::GameSettingsInstaller(
    std::shared_ptr<Sounds::SoundsConfig> soundsConfig,
    std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig)
    : _soundsConfig(std::move(soundsConfig)), _locationConfig(std::move(locationConfig))
{
    if (_soundsConfig == nullptr || _locationConfig == nullptr)
    {
        throw std::logic_error(
            "GameSettingsInstaller needs its SoundsConfig and LocationConfig; are the assets "
            "authored?");
    }
}

void GameSettingsInstaller::InstallBindings(engine::di::Container& container)
{
    container.BindInstance(_soundsConfig);
    container.BindInstance(_locationConfig);
}

} // namespace Core::Game::Installers
