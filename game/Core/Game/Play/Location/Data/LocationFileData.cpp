#include "game/Core/Game/Play/Location/Data/LocationFileData.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

namespace Core::Game::Play::Location::Data
{

LocationFileData::LocationFileData(const LocationConfig& locationConfig)
{
    // Nobody listens yet, so building the copy saves nothing.
    SetID(locationConfig.ID());
    SetProducerDatas(std::make_shared<ProducerList>());
    for (const auto& producer : locationConfig.ProducerDatas())
    {
        _producerDatas->push_back(std::make_shared<IngredientProducerData>(*producer));
    }
}

IngredientProducerData& FirstProducerWithId(const std::shared_ptr<ProducerList>& producers,
                                            const std::string& ID)
{
    if (producers != nullptr)
    {
        for (const auto& producer : *producers)
        {
            if (producer != nullptr && producer->ID() == ID)
            {
                return *producer;
            }
        }
    }
    throw engine::InvalidOperationError("Sequence contains no matching element: no producer has the ID \"" +
                                        ID + "\"");
}

void LocationFileData::UpgradeIngredientProducerLevel(const std::string& ID)
{
    IngredientProducerData& producer = FirstProducerWithId(_producerDatas, ID);
    producer.SetLevel(producer.Level() + 1);
    // A nested change does not pass through Set, so the event is raised here.
    OnSet.Raise();
}

void LocationFileData::Reset()
{
    SetID(std::nullopt);
    SetProducerDatas(nullptr);
}

void LocationFileData::EnableIngredientProducer(const std::string& /*ID*/) {}
void LocationFileData::MakeInstantIngredientProducer(const std::string& /*ID*/) {}

} // namespace Core::Game::Play::Location::Data
