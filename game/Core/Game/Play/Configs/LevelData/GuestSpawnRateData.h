#pragma once

#include "engine/assets/TypeRegistrar.h"

namespace Core::Game::Play::Configs
{

// Seconds from one guest to the next, drawn between the two bounds.
class GuestSpawnRateData
{
public:
    float SpawnRateFrom = 0.0f;
    float SpawnRateTo = 0.0f;

    static void RegisterType(engine::assets::TypeRegistrar<GuestSpawnRateData>& type)
    {
        type.Field("SpawnRateFrom", &GuestSpawnRateData::SpawnRateFrom)
            .Field("SpawnRateTo", &GuestSpawnRateData::SpawnRateTo);
    }
};

} // namespace Core::Game::Play::Configs
