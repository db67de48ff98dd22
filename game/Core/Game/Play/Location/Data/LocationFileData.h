#pragma once

#include "engine/core/Event.h"
#include "engine/json/JsonRecord.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Core::Game::Play::Location::Data
{

class LocationConfig;

// The player's saved copy of the location: the ID and the live producer records whose levels
// upgrades raise. Every effective change raises OnSet, which the loader answers with a write
// of the whole file. Both members are absent after a reset.
class LocationFileData
{
public:
    // No ID, an empty producer list, no subscriber; the readers fill the record.
    LocationFileData() = default;
    // The saved copy of the asset: its ID and a deep copy of each producer, in order.
    explicit LocationFileData(const LocationConfig& locationConfig);
    LocationFileData(const LocationFileData&) = delete;
    LocationFileData& operator=(const LocationFileData&) = delete;

    [[nodiscard]] std::string SavingsFilePath() const { return "/locationData.json"; }

    [[nodiscard]] const std::optional<std::string>& ID() const { return _id; }
    void SetID(std::optional<std::string> id) { Set(_id, std::move(id)); }
    // The list itself, compared by identity; nullptr when absent.
    [[nodiscard]] const std::shared_ptr<ProducerList>& ProducerDatas() const { return _producerDatas; }
    void SetProducerDatas(std::shared_ptr<ProducerList> producerDatas)
    {
        Set(_producerDatas, std::move(producerDatas));
    }

    // Raises the level of the first producer with this ID by one and raises OnSet once.
    // Throws engine::InvalidOperationError when no producer has the ID, or when the producer is
    // at the last level of its upgrade list (nothing changes then).
    void UpgradeIngredientProducerLevel(const std::string& ID);
    // Sets the ID and then the producer list to absent, each through its setter.
    void Reset();
    // Kept for the record's interface; they have no effect.
    void EnableIngredientProducer(const std::string& ID);
    void MakeInstantIngredientProducer(const std::string& ID);

    // Brings values that a file may hold outside their range back into it: a producer's level
    // below 0 or past its upgrade list becomes the nearest level of the list. Raises nothing;
    // answers one line per value changed, naming the member.
    [[nodiscard]] std::vector<std::string> BringIntoRange();
    // Mends a saved copy of this location against the authored one: every authored producer the
    // copy lacks is added at its first level, in the authored order, and a negative upgrade price
    // is replaced by the authored price of that level. Only a copy with the authored location's
    // ID takes anything from it. Raises nothing; answers one line per change, naming the member,
    // and one per negative price that has no authored price to take (the upgrade at that level is
    // refused then).
    [[nodiscard]] std::vector<std::string> CompleteFrom(const LocationConfig& locationConfig);
    // Removes from a location file's JSON the producer entries whose "ID" is null, which name
    // no producer and would otherwise fail the whole file; answers one line per entry removed.
    [[nodiscard]] static std::vector<std::string> SkipProducersWithoutId(engine::Json& json);

    // Raised after every effective change; not saved.
    engine::Event<> OnSet;

protected:
    // The single write path of the two members: stores and raises OnSet only when the value
    // differs (texts by content, the list by identity, two absent values are equal).
    template <class T> void Set(T& field, T value)
    {
        if (field == value)
        {
            return;
        }
        field = std::move(value);
        OnSet.Raise();
    }

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        return std::tuple{engine::JsonMember("ID", &LocationFileData::_id),
                          engine::JsonMember("ProducerDatas", &LocationFileData::_producerDatas)};
    }

    std::optional<std::string> _id;
    std::shared_ptr<ProducerList> _producerDatas = std::make_shared<ProducerList>();
};

// The first producer of the list with this ID; throws engine::InvalidOperationError when none
// has it (or the list is absent).
[[nodiscard]] IngredientProducerData& FirstProducerWithId(const std::shared_ptr<ProducerList>& producers,
                                                          const std::string& ID);

} // namespace Core::Game::Play::Location::Data
