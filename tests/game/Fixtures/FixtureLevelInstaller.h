#pragma once

#include "game/Fixtures/FixtureSceneInstaller.h"

#include <string>

namespace Fixtures
{

// The scene installer of the level fixture scene (tests/fixtures/level): the fixture scene
// bindings, then the level's services as the Play scene binds them (the level table read from
// the authored address, the level's data, its state and orders, the icon spawner and the
// scene's PlayUIRoot). With PlayEcsSystemsInstaller beside it, a fixture scene plays a whole
// level through the systems without the Play scene's popups and HUD.
class FixtureLevelInstaller : public FixtureSceneInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    static void RegisterType(engine::assets::TypeRegistrar<FixtureLevelInstaller>& type);

private:
    std::string _levelConfig;
};

} // namespace Fixtures
