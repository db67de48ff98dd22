// The game's executable: the runtime's program driver with the game, the UI and the SDL2
// backend plugged in.
#include "engine/driver/Program.h"
#include "engine/sdl/SdlPaths.h"
#include "engine/sdl/SdlVersion.h"

int main(int argc, char** argv)
{
    engine::driver::ProgramHooks hooks;
    hooks.Name = "cafe";
    hooks.DefaultDataDir = [] { return engine::sdl::DefaultDataDirectory("cafe", "cafe"); };
    hooks.VersionDetails = [] { return engine::sdl::SdlVersion(); };
    return engine::driver::Program::Main(argc, argv, hooks);
}
