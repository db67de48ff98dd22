#pragma once

#include "engine/core/Handle.h"
#include "game/Core/Game/Installers/GameSceneInstaller.h"
#include "game/Core/Game/Play/Forward.h"

namespace Core::Game::Play::Installers
{

// The Play scene's component installer: the UI bindings every scene shares, then the level's
// per-scene services. It also makes the screens that the scene opens by ShowPopupSignal known
// to the UI manager.
class PlaySceneInstaller final : public Game::Installers::GameSceneInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    // The presenter types that the Play scene opens by signal: the leave-game popup (the HUD's
    // pause button) and the level finish popup (the level's end).
    static void RegisterPresenterTypes();

    static void RegisterType(engine::assets::TypeRegistrar<PlaySceneInstaller>& type);

    engine::Handle<UI::PlayUIRoot> PlayUIRoot;
    engine::Handle<Tutorial::TutorialSceneData> TutorialSceneData;
};

} // namespace Core::Game::Play::Installers
