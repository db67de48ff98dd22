/*
 * Binds the UI objects placed in the scene file as ready instances, then the UI manager as a class
 * for the container to build. Each scene object passes through a check first, so a forgotten field
 * stops the installation with a message instead of binding nothing.
 */
#include "game/Core/Game/Installers/GameSceneInstaller.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/di/Container.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/UIManager.h"
#include "game/Core/UI/UIRoot.h"

#include <stdexcept>
#include <string>

namespace Core::Game::Installers
{

namespace
{

template <class T>
T& Authored(const engine::Handle<T>& field, const char* name, const engine::Component& installer)
{
    // An unset field throws with the installer's object path and the field name; since the fields
    // are checked one after another, only the first missing one is reported.
    if (!field)
    {
        throw std::logic_error(std::string("the scene installer on '") + installer.GameObject().Path() +
                               "' has no " + name + "; set it in the scene file");
    }
    return *field;
}

} // namespace

// A derived installer that overrides this has to call it, or its scene loses the shared UI
// bindings.
void GameSceneInstaller::InstallBindings(engine::di::Container& container) { InstallUI(container); }

void GameSceneInstaller::InstallUI(engine::di::Container& container)
{
    container.BindInstance(Authored(_tutorialTagObjectFinder, "_tutorialTagObjectFinder", *this));
    container.BindInstance(Authored(_uiCamera, "_uiCamera", *this)).WithInterfaces();
    container.BindInstance(Authored(_uiRoot, "_uiRoot", *this));
    container.Bind<Core::UI::UIManager>().WithInterfaces<Signals::ISignalListener>();
}

void GameSceneInstaller::RegisterType(engine::assets::TypeRegistrar<GameSceneInstaller>& type)
{
    type.Field("_tutorialTagObjectFinder", &GameSceneInstaller::_tutorialTagObjectFinder)
        .Field("_uiCamera", &GameSceneInstaller::_uiCamera)
        .Field("_uiRoot", &GameSceneInstaller::_uiRoot);
}

} // namespace Core::Game::Installers
