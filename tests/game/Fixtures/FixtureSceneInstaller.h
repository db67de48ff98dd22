#pragma once

#include "game/Core/Game/Installers/GameSceneInstaller.h"

namespace Fixtures
{

// The scene installer of the test fixture scenes (tests/fixtures): the shared scene bindings,
// then the tutorial manager and the scene's tutorial data, as the Play and Home scene
// installers make them. It lets a fixture scene run the UI framework and a tutorial without
// the Play or Home scene.
class FixtureSceneInstaller : public Core::Game::Installers::GameSceneInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    static void RegisterType(engine::assets::TypeRegistrar<FixtureSceneInstaller>& type);
};

} // namespace Fixtures
