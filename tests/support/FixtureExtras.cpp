// The extras of the whole-program tests' executable: the fixture scenes' component types.
#include "app/Extras.h"
#include "game/Fixtures/FixtureTypes.h"

namespace app
{

void InstallExtras(engine::Runtime& /*runtime*/) { Fixtures::FixtureTypes::Register(); }

} // namespace app
