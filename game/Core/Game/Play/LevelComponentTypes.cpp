/*
 * Registers the simulation's systems installer under the name that scene files use; the string
 * must match theirs.
 */
#include "game/Core/Game/Play/LevelComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

namespace Core::Game::Play
{

void LevelComponentTypes::Register()
{
    engine::assets::ComponentRegistry::Register<Installers::PlayEcsSystemsInstaller>(
        "PlayEcsSystemsInstaller");
}

} // namespace Core::Game::Play
