#include "game/Core/Game/Installers/GameSettingsInstaller.h"

#include "engine/di/Container.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

#include <stdexcept>

namespace Core::Game::Installers
{

GameSettingsInstaller::GameSettingsInstaller(
    std::shared_ptr<Play::Location::Data::LocationConfig> locationConfig)
    : _locationConfig(std::move(locationConfig))
{
    if (_locationConfig == nullptr)
    {
        throw std::logic_error("GameSettingsInstaller needs its LocationConfig; is the asset authored?");
    }
}

void GameSettingsInstaller::InstallBindings(engine::di::Container& container)
{
    container.BindInstance(_locationConfig);
}

} // namespace Core::Game::Installers
