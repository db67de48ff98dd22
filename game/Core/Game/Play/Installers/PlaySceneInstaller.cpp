/*
 * Binds the level's per-scene services on top of what the base installer binds, and registers two
 * popup presenter types with the UI manager. Two objects are authored in the scene and reach the
 * container through Authored, which refuses an unset handle. Statement order in InstallBindings
 * matters, because it also fixes the order in which the services are initialised.
 */
#include "game/Core/Game/Play/Installers/PlaySceneInstaller.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/di/Binding.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupPresenter.h"
#include "game/Core/UI/UIManager.h"

#include <stdexcept>
#include <string>

namespace Core::Game::Play::Installers
{

namespace
{

// Fails with the installer's object path and the field's name, so a handle left unset stops the
// scene while bindings are installed, not later when a service first uses the object.
template <class T>
T& Authored(const engine::Handle<T>& field, const char* name, const engine::Component& installer)
{
    if (!field)
    {
        throw std::logic_error(std::string("the Play scene installer on '") + installer.GameObject().Path() +
                               "' has no " + name + "; set it in the scene file");
    }
    return *field;
}

} // namespace

void PlaySceneInstaller::InstallBindings(engine::di::Container& container)
{
    GameSceneInstaller::InstallBindings(container);
    // Registration goes to UIManager's static side, not to this container. LevelStateHandler fires
    // a ShowPopupSignal for one of these types when a level ends.
    RegisterPresenterTypes();
    // Binding order is initialise order: the UI camera and UIManager (above), then
    // LevelStateHandler, then TutorialManager.
    container.Bind<LevelStateHandler>().WithInterfaces<Signals::ISignalListener>();
    // Its constructor takes the LevelDataProvider bound at the end of this method, so it must not
    // be resolved before then.
    container.Bind<LevelOrdersManager>();
    container.Bind<Tutorial::TutorialManager>().WithInterfaces();
    container.BindInstance(Authored(TutorialSceneData, "TutorialSceneData", *this));
    container.Bind<UI::IngredientViewSpawner>();
    container.BindInstance(Authored(PlayUIRoot, "PlayUIRoot", *this));
    container.Bind<Configs::LevelDataProvider>().WithInterfaces();
}

void PlaySceneInstaller::RegisterPresenterTypes()
{
    Core::UI::UIManager::RegisterPresenterType<UI::Popup::LeaveGamePopupPresenter>();
    Core::UI::UIManager::RegisterPresenterType<UI::Popup::LevelFinishPopupPresenter>();
}

void PlaySceneInstaller::RegisterType(engine::assets::TypeRegistrar<PlaySceneInstaller>& type)
{
    // The strings name the fields for scene files, so they must change together with the authored
    // scenes; a handle left unset makes InstallBindings throw.
    type.Base<GameSceneInstaller>()
        .Field("PlayUIRoot", &PlaySceneInstaller::PlayUIRoot)
        .Field("TutorialSceneData", &PlaySceneInstaller::TutorialSceneData);
}

} // namespace Core::Game::Play::Installers
