#include "game/Fixtures/FixtureTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Fixtures/FixtureSceneInstaller.h"
#include "game/Fixtures/FixtureTutorialStarter.h"

namespace Fixtures
{

void FixtureTypes::Register()
{
    engine::assets::ComponentRegistry::Register<FixtureSceneInstaller>("FixtureSceneInstaller");
    engine::assets::ComponentRegistry::Register<FixtureTutorialStarter>("FixtureTutorialStarter");
}

} // namespace Fixtures
