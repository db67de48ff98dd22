#pragma once

namespace engine
{
class Runtime;
}

namespace app
{

// What an executable adds to the game's own types once its runtime exists. The shipping binary
// adds nothing (NoExtras.cpp); the whole-program tests' binary adds the test fixtures' types, so
// that it can run the fixture scenes.
void InstallExtras(engine::Runtime& runtime);

} // namespace app
