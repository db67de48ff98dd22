/*
 * Turns an installer asset into an installer that holds a loaded level configuration. The
 * registered factory calls FromConfig, which reads an address; LoadLevelConfig reads and checks
 * the configuration behind it, and the constructor keeps the result until InstallBindings binds
 * it. Register has to run before a scene context that names this type is read.
 */
#include "game/Core/Game/Play/Installers/PlaySettingsInstaller.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/di/AssetInstallerRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "game/Core/Game/Play/Configs/LevelConfig.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

#include <stdexcept>

namespace Core::Game::Play::Installers
{

PlaySettingsInstaller::PlaySettingsInstaller(std::shared_ptr<Configs::LevelConfig> levelConfig)
    : _levelConfig(std::move(levelConfig))
{
    // The member is tested, not the parameter, which has been moved from and is null by now.
    if (_levelConfig == nullptr)
    {
        throw std::logic_error("PlaySettingsInstaller needs its LevelConfig; is the asset authored?");
    }
}

void PlaySettingsInstaller::InstallBindings(engine::di::Container& container)
{
    container.BindInstance(_levelConfig);
}

std::shared_ptr<PlaySettingsInstaller>
PlaySettingsInstaller::FromConfig(const engine::assets::ConfigAsset& asset)
{
    engine::assets::ReadContext context(asset.File);
    // The tests run left to right and guard each other: the key is looked up only in an object
    // that contains it, since a const lookup of a missing key is not allowed.
    if (!asset.Json.is_object() || !asset.Json.contains("levelConfig") ||
        !asset.Json["levelConfig"].is_string())
    {
        // The guard puts the key on the path that the error reports, so it must still be alive
        // when Fail is called. Fail must not return, as the code below reads the key
        // unconditionally.
        auto guard = context.Enter("levelConfig");
        context.Fail("must be the address of the LevelConfig asset");
    }
    return std::make_shared<PlaySettingsInstaller>(
        LoadLevelConfig(asset.Json["levelConfig"].get<std::string>()));
}

std::shared_ptr<Configs::LevelConfig> PlaySettingsInstaller::LoadLevelConfig(const std::string& address)
{
    const engine::assets::ConfigAsset asset = engine::assets::AssetLoader::LoadConfig(address);
    auto config = std::make_shared<Configs::LevelConfig>();
    engine::assets::ReadContext context(asset.File);
    engine::assets::ReadValue(asset.Json, *config, context);
    if (config->LevelDatas().empty())
    {
        auto guard = context.Enter("_levelDatas");
        context.Fail("holds no level; the Play scene needs at least one");
    }
    // The producers are the project's authored location; every ingredient a level orders must
    // be made by one of them.
    if (engine::di::ProjectContext* project = engine::di::ProjectContext::Current())
    {
        // With no current project or no bound location, the order check is skipped and the
        // configuration is returned without it. LevelOrdersManager takes its prices from the saved
        // location instead, so passing here does not by itself give every ingredient a price
        // there.
        if (const auto* location = project->Container().TryResolve<Location::Data::LocationConfig>())
        {
            std::vector<Configs::IngredientType> produced;
            for (const auto& producer : location->ProducerDatas())
            {
                if (producer != nullptr)
                {
                    produced.push_back(producer->Type());
                }
            }
            config->ValidateOrdersAgainst(produced, context);
        }
    }
    return config;
}

void PlaySettingsInstaller::Register()
{
    // FromConfig runs only when the lambda is called, so registering loads no asset.
    engine::di::AssetInstallerRegistry::Register(
        TYPE_NAME, [](const engine::assets::ConfigAsset& asset) { return FromConfig(asset); });
}

} // namespace Core::Game::Play::Installers
