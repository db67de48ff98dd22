/*
 * Extends the shared game scene bindings with the tutorial manager and the scene's
 * TutorialSceneData, and throws when no active data component is found.
 */
#include "game/Fixtures/FixtureSceneInstaller.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"

#include <stdexcept>

namespace Fixtures
{

void FixtureSceneInstaller::InstallBindings(engine::di::Container& container)
{
    GameSceneInstaller::InstallBindings(container);
    container.Bind<Core::Game::Play::Tutorial::TutorialManager>().WithInterfaces();
    // An object that is in no scene yields null without a search, and so ends in the exception
    // below.
    auto* data = GameObject().GetScene() != nullptr
                     ? engine::Runtime::Current()
                           .Scenes()
                           .FindComponent<Core::Game::Play::Tutorial::TutorialSceneData>()
                     : nullptr;
    if (data == nullptr)
    {
        throw std::logic_error("the fixture scene of '" + GameObject().Path() +
                               "' has no active TutorialSceneData");
    }
    // The data was found in the scene, not made here, and the check above ensures that the pointer
    // is not null.
    container.BindInstance(*data);
}

void FixtureSceneInstaller::RegisterType(engine::assets::TypeRegistrar<FixtureSceneInstaller>& type)
{
    type.Base<GameSceneInstaller>();
}

} // namespace Fixtures
