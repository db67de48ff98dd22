/*
 * Registers the fixture components under the names that scene files use for them, so Register()
 * must run before such a scene is loaded, and changing a string here means changing the scene
 * files that contain it.
 */
#include "game/Fixtures/FixtureTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Fixtures/FixtureLevelInstaller.h"
#include "game/Fixtures/FixtureLevelStarter.h"
#include "game/Fixtures/FixtureSceneInstaller.h"
#include "game/Fixtures/FixtureTutorialStarter.h"

namespace Fixtures
{

void FixtureTypes::Register()
{
    engine::assets::ComponentRegistry::Register<FixtureSceneInstaller>("FixtureSceneInstaller");
    engine::assets::ComponentRegistry::Register<FixtureTutorialStarter>("FixtureTutorialStarter");
    engine::assets::ComponentRegistry::Register<FixtureLevelInstaller>("FixtureLevelInstaller");
    engine::assets::ComponentRegistry::Register<FixtureLevelStarter>("FixtureLevelStarter");
}

} // namespace Fixtures
