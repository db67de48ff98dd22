#pragma once

#include "engine/core/Handle.h"
#include "game/Core/Game/Installers/GameSceneInstaller.h"
#include "game/Core/Game/Play/Forward.h"

namespace Core::Game::Home::Installers
{

// The installer of the Home scene's container: the shared scene bindings, then the scene's
// tutorial service and its tutorial data. It also makes the screens that the HUD opens by
// signal known to the UI manager.
class HomeSceneInstaller final : public Core::Game::Installers::GameSceneInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    static void RegisterType(engine::assets::TypeRegistrar<HomeSceneInstaller>& type);

private:
    engine::Handle<Play::Tutorial::TutorialSceneData> _tutorialSceneData;
};

} // namespace Core::Game::Home::Installers
