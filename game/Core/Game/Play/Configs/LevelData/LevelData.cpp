#include "game/Core/Game/Play/Configs/LevelData/LevelData.h"

#include "engine/core/Random.h"

namespace Core::Game::Play::Configs
{

// Draws a guest interval between the level's two authored bounds on each call, storing nothing.
float LevelData::GuestsSpawnRate() const
{
    return engine::Random::Range(_guestSpawnRateData.SpawnRateFrom, _guestSpawnRateData.SpawnRateTo);
}

} // namespace Core::Game::Play::Configs
