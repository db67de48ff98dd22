/*
 * Adds a level's services to the base fixture bindings and fills a LevelConfig from the JSON found
 * at the authored address. That address reaches _levelConfig through the field named in
 * RegisterType, so it has to be read before InstallBindings runs. A scene without an active
 * PlayUIRoot stops the installation with an exception before the table is loaded.
 */
#include "game/Fixtures/FixtureLevelInstaller.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Configs/LevelConfig.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/Installers/PlaySceneInstaller.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"
#include "game/Core/Profile/ProfileManager.h"

#include <memory>
#include <stdexcept>

namespace Fixtures
{

void FixtureLevelInstaller::InstallBindings(engine::di::Container& container)
{
    using namespace Core::Game::Play;
    // Runs first, so a scene that also lacks its TutorialSceneData fails in the base class, before
    // the check below.
    FixtureSceneInstaller::InstallBindings(container);
    // An object that is in no scene gives null here and ends in the same exception as a scene
    // without the component.
    auto* playUIRoot = GameObject().GetScene() != nullptr
                           ? engine::Runtime::Current().Scenes().FindComponent<UI::PlayUIRoot>()
                           : nullptr;
    if (playUIRoot == nullptr)
    {
        throw std::logic_error("the level fixture scene of '" + GameObject().Path() +
                               "' has no active PlayUIRoot");
    }
    const auto asset = engine::assets::AssetLoader::LoadConfig(_levelConfig);
    // Held by shared_ptr, as it is made here and has to outlast this call, whereas the PlayUIRoot
    // bound below already belongs to its scene.
    auto levels = std::make_shared<Configs::LevelConfig>();
    engine::assets::ReadContext context(asset.File);
    engine::assets::ReadValue(asset.Json, *levels, context);

    container.BindInstance(levels);
    container.Bind<Configs::LevelDataProvider>();
    container.Bind<LevelStateHandler>().WithInterfaces<Core::Signals::ISignalListener>();
    container.Bind<LevelOrdersManager>();
    container.Bind<UI::IngredientViewSpawner>();
    container.BindInstance(*playUIRoot);
    // The level's end opens the level finish popup by signal, as in the Play scene.
    Installers::PlaySceneInstaller::RegisterPresenterTypes();
}

void FixtureLevelInstaller::RegisterType(engine::assets::TypeRegistrar<FixtureLevelInstaller>& type)
{
    type.Base<FixtureSceneInstaller>().Field("_levelConfig", &FixtureLevelInstaller::_levelConfig);
}

} // namespace Fixtures
