#pragma once

#include "engine/json/JsonRecord.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerDataUpgradeItem.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Core::Game::Play::Location::Data
{

// One producer of the location: its ingredient, when it unlocks, whether it is instant, its
// current upgrade level and one upgrade item per level. The values of the current level are
// derived from the items; the "next" values are -1.0 at the last level.
class IngredientProducerData
{
public:
    using UpgradeItemList = std::vector<IngredientProducerDataUpgradeItem>;

    // No upgrade list; the readers fill the record.
    IngredientProducerData() = default;
    // A deep copy: the ID, the values (the level included) and a new list of new items.
    IngredientProducerData(const IngredientProducerData& producerData) = default;
    IngredientProducerData& operator=(const IngredientProducerData&) = delete;

    [[nodiscard]] const std::string& ID() const { return _id; }
    [[nodiscard]] Configs::IngredientType Type() const { return _type; }
    [[nodiscard]] int UnlockLevel() const { return _unlockLevel; }
    [[nodiscard]] bool Instant() const { return _instant; }
    void SetInstant(bool instant) { _instant = instant; }
    [[nodiscard]] int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    // Empty optional when the record has no upgrade list.
    [[nodiscard]] const std::optional<UpgradeItemList>& UpgradeItems() const { return _upgradeItems; }
    // Replaces the item of one level; index must be inside the list.
    void SetUpgradeItem(std::size_t index, const IngredientProducerDataUpgradeItem& item)
    {
        _upgradeItems->at(index) = item;
    }

    [[nodiscard]] int UpgradePriceStars() const;
    [[nodiscard]] int UpgradePriceDiamonds() const;
    [[nodiscard]] float CurrentProducingTiming() const;
    [[nodiscard]] float NextProducingTiming() const;
    [[nodiscard]] int CurrentPrice() const;
    [[nodiscard]] float NextPrice() const;

    // For authoring code and tests: a producer with the given values.
    IngredientProducerData(std::string id, Configs::IngredientType type, int unlockLevel, bool instant,
                           int level, UpgradeItemList upgradeItems);

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        using Self = IngredientProducerData;
        return std::tuple{engine::JsonMember("ID", &Self::_id),
                          engine::JsonMember("Type", &Self::_type),
                          engine::JsonMember("UnlockLevel", &Self::_unlockLevel),
                          engine::JsonMember("Instant", &Self::_instant),
                          engine::JsonMember("Level", &Self::_level),
                          engine::JsonMember("UpgradeItems", &Self::_upgradeItems)};
    }

    // The item at index; a level outside the list is a broken record and fails loudly.
    [[nodiscard]] const IngredientProducerDataUpgradeItem& ItemAt(int index) const;
    [[nodiscard]] bool HasNextLevel() const;

    std::string _id;
    Configs::IngredientType _type = Configs::IngredientType::Cup;
    int _unlockLevel = 0;
    bool _instant = false;
    int _level = 0;
    std::optional<UpgradeItemList> _upgradeItems;
};

using ProducerList = std::vector<std::shared_ptr<IngredientProducerData>>;

} // namespace Core::Game::Play::Location::Data
