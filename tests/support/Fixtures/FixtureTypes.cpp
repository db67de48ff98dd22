/*
 * Enters the fixture scenes' component types in the engine's component registry under their class
 * names, once Register() is called.
 */
#include "support/Fixtures/FixtureTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "support/Fixtures/FixtureSceneInstaller.h"
#include "support/Fixtures/FixtureTutorialStarter.h"

namespace Fixtures
{

void FixtureTypes::Register()
{
    engine::assets::ComponentRegistry::Register<FixtureSceneInstaller>("FixtureSceneInstaller");
    engine::assets::ComponentRegistry::Register<FixtureTutorialStarter>("FixtureTutorialStarter");
}

} // namespace Fixtures
