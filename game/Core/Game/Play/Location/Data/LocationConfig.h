#pragma once

#include "engine/json/JsonRecord.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"

#include <string>
#include <tuple>

namespace Core::Game::Play::Location::Data
{

// The authored location: its ID, the time bonus multiplier and the producer table, in the
// order every list of producers is built in. Nothing changes it at run time.
class LocationConfig
{
public:
    LocationConfig() = default;
    LocationConfig(std::string id, float secondsToCoinsMultiplier, ProducerList producerDatas)
        : _id(std::move(id)), _secondsToCoinsMultiplier(secondsToCoinsMultiplier),
          _producerDatas(std::move(producerDatas))
    {
    }
    LocationConfig(const LocationConfig&) = delete;
    LocationConfig& operator=(const LocationConfig&) = delete;

    [[nodiscard]] const std::string& ID() const { return _id; }
    // Coins per second of level time left.
    [[nodiscard]] float SecondsToCoinsMultiplier() const { return _secondsToCoinsMultiplier; }
    [[nodiscard]] const ProducerList& ProducerDatas() const { return _producerDatas; }

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        return std::tuple{
            engine::JsonMember("ID", &LocationConfig::_id),
            engine::JsonMember("SecondsToCoinsMultiplier", &LocationConfig::_secondsToCoinsMultiplier),
            engine::JsonMember("ProducerDatas", &LocationConfig::_producerDatas)};
    }

    std::string _id;
    float _secondsToCoinsMultiplier = 0.0f;
    ProducerList _producerDatas;
};

} // namespace Core::Game::Play::Location::Data
