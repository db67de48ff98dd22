#pragma once

#include "engine/json/JsonRecord.h"

#include <tuple>

namespace Core::Game::Play::Configs
{

// Seconds from one guest to the next, drawn between the two bounds.
class GuestSpawnRateData
{
public:
    float SpawnRateFrom = 0.0f;
    float SpawnRateTo = 0.0f;

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        return std::tuple{engine::JsonMember("SpawnRateFrom", &GuestSpawnRateData::SpawnRateFrom),
                          engine::JsonMember("SpawnRateTo", &GuestSpawnRateData::SpawnRateTo)};
    }
};

} // namespace Core::Game::Play::Configs
