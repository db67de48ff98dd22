/*
 * Fills the Home scene's container and tells the UI manager which screen presenters it can build.
 * The shared scene bindings come first, then the tutorial service and its data, then the presenter
 * types. The tutorial data is a reference set in the scene file through RegisterType, so it has to
 * be there before the bindings are installed.
 */
#include "game/Core/Game/Home/Installers/HomeSceneInstaller.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenViewPresenter.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/UI/Screen/SettingsScreenViewPresenter.h"
#include "game/Core/UI/UIManager.h"

#include <stdexcept>

namespace Core::Game::Home::Installers
{

void HomeSceneInstaller::InstallBindings(engine::di::Container& container)
{
    GameSceneInstaller::InstallBindings(container);
    container.Bind<Play::Tutorial::TutorialManager>().WithInterfaces();
    if (!_tutorialSceneData)
    {
        // Stops the installation with the object's path in the message; the base bindings and the
        // TutorialManager binding have been made by then.
        throw std::logic_error("the HomeSceneInstaller on '" + GameObject().Path() +
                               "' has no _tutorialSceneData; set it in the Home scene file");
    }
    // Dereferences the handle, so it has to stay below the check for an unset one.
    container.BindInstance(*_tutorialSceneData);
    // The screens the HUD opens by signal; the presenters are built on request, never bound.
    Core::UI::UIManager::RegisterPresenterType<Game::UI::Screen::SettingsScreenViewPresenter>();
    Core::UI::UIManager::RegisterPresenterType<UI::BankScreen::BankScreenViewPresenter>();
    Core::UI::UIManager::RegisterPresenterType<
        UI::LocationUpgradeScreen::LocationUpgradeScreenViewPresenter>();
}

void HomeSceneInstaller::RegisterType(engine::assets::TypeRegistrar<HomeSceneInstaller>& type)
{
    // The scene file's key has no leading underscore, unlike the member.
    type.Base<GameSceneInstaller>().Field("TutorialSceneData", &HomeSceneInstaller::_tutorialSceneData);
}

} // namespace Core::Game::Home::Installers
