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

std::vector<std::string> LocationFileData::BringIntoRange()
{
    std::vector<std::string> changed;
    if (_producerDatas == nullptr)
    {
        return changed;
    }
    for (std::size_t i = 0; i < _producerDatas->size(); ++i)
    {
        IngredientProducerData* producer = (*_producerDatas)[i].get();
        // Without upgrade items no level is valid; such a producer is left as it was read.
        if (producer == nullptr || !producer->UpgradeItems() || producer->UpgradeItems()->empty())
        {
            continue;
        }
        const int last = static_cast<int>(producer->UpgradeItems()->size()) - 1;
        const int level = producer->Level();
        if (level >= 0 && level <= last)
        {
            continue;
        }
        const int used = level < 0 ? 0 : last;
        changed.push_back("\"ProducerDatas\"[" + std::to_string(i) + "].\"Level\" " + std::to_string(level) +
                          " of \"" + producer->ID() + "\" is outside its upgrade levels 0 to " +
                          std::to_string(last) + "; " + std::to_string(used) + " is used");
        producer->SetLevel(used);
    }
    return changed;
}

std::vector<std::string> LocationFileData::SkipProducersWithoutId(engine::Json& json)
{
    std::vector<std::string> skipped;
    if (!json.is_object())
    {
        return skipped;
    }
    const auto producers = json.find("ProducerDatas");
    if (producers == json.end() || !producers->is_array())
    {
        return skipped;
    }
    engine::Json kept = engine::Json::array();
    for (std::size_t i = 0; i < producers->size(); ++i)
    {
        engine::Json& entry = (*producers)[i];
        const auto id = entry.is_object() ? entry.find("ID") : entry.end();
        if (entry.is_object() && id != entry.end() && id->is_null())
        {
            skipped.push_back("\"ProducerDatas\"[" + std::to_string(i) +
                              "] has \"ID\": null and names no producer; the entry is skipped");
            continue;
        }
        kept.push_back(std::move(entry));
    }
    *producers = std::move(kept);
    return skipped;
}

void LocationFileData::Reset()
{
    SetID(std::nullopt);
    SetProducerDatas(nullptr);
}

void LocationFileData::EnableIngredientProducer(const std::string& /*ID*/) {}
void LocationFileData::MakeInstantIngredientProducer(const std::string& /*ID*/) {}

} // namespace Core::Game::Play::Location::Data
