/*
 * Binds component classes of the Play scene and the tutorials to the text names under which the
 * component registry knows them. Each string repeats the class name without its namespace, but the
 * two are tied only here, so a renamed class keeps its old string unless the authored files change
 * as well. The settings installer does not go through ComponentRegistry in this function; it
 * brings a Register of its own, called last.
 */
#include "game/Core/Game/Play/PlaySceneComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Play/Installers/PlaySceneInstaller.h"
#include "game/Core/Game/Play/Installers/PlaySettingsInstaller.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDView.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupView.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupView.h"
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupView.h"

namespace Core::Game::Play
{

void PlaySceneComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    ComponentRegistry::Register<Installers::PlaySceneInstaller>("PlaySceneInstaller");
    ComponentRegistry::Register<UI::HUD::PlayHUDView>("PlayHUDView");
    ComponentRegistry::Register<UI::Popup::LevelIntroPopupView>("LevelIntroPopupView");
    ComponentRegistry::Register<UI::Popup::LeaveGamePopupView>("LeaveGamePopupView");
    ComponentRegistry::Register<UI::Popup::LevelFinishPopupView>("LevelFinishPopupView");
    ComponentRegistry::Register<Tutorial::TutorialSceneData>("TutorialSceneData");
    ComponentRegistry::Register<Tutorial::TutorialObjectTag>("TutorialObjectTag");
    ComponentRegistry::Register<Tutorial::TutorialTagObjectFinder>("TutorialTagObjectFinder");
    Installers::PlaySettingsInstaller::Register();
}

} // namespace Core::Game::Play
