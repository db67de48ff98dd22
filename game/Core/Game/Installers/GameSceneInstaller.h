#pragma once

#include "engine/core/Handle.h"
#include "engine/di/ComponentInstaller.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/UI/Forward.h"

namespace engine::assets
{
template <class T> class TypeRegistrar;
}

namespace Core::Game::Installers
{

// The bindings every scene shares, made before the scene's own: the tutorial tag finder, the
// UI camera, the UI root and the UI manager. The Play and Home scene installers derive from it.
class GameSceneInstaller : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    static void RegisterType(engine::assets::TypeRegistrar<GameSceneInstaller>& type);

protected:
    GameSceneInstaller() = default;

private:
    void InstallUI(engine::di::Container& container);

    engine::Handle<Play::Tutorial::TutorialTagObjectFinder> _tutorialTagObjectFinder;
    engine::Handle<Core::UI::Camera::UICamera> _uiCamera;
    engine::Handle<Core::UI::UIRoot> _uiRoot;
};

} // namespace Core::Game::Installers
