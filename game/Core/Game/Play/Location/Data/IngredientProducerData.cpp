/*
 * Derives a producer's prices and timings from its upgrade items, with the level as a zero-based
 * index into the list. Every such read goes through ItemAt, which checks the index; the next-level
 * values ask HasNextLevel first and so return -1 at the last level instead of throwing.
 */
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"

#include "engine/core/Exceptions.h"

namespace Core::Game::Play::Location::Data
{

IngredientProducerData::IngredientProducerData(std::string id, Configs::IngredientType type, int unlockLevel,
                                               bool instant, int level, UpgradeItemList upgradeItems)
    : _id(std::move(id)), _type(type), _unlockLevel(unlockLevel), _instant(instant), _level(level),
      _upgradeItems(std::move(upgradeItems))
{
}

const IngredientProducerDataUpgradeItem& IngredientProducerData::ItemAt(int index) const
{
    // The missing list is ruled out before its size is read, and a negative index before the cast
    // below, which would turn it into a huge position.
    if (!_upgradeItems || index < 0 || index >= static_cast<int>(_upgradeItems->size()))
    {
        throw engine::ArgumentOutOfRangeError(
            "index", std::to_string(index) + " (producer \"" + _id + "\" has " +
                         std::to_string(_upgradeItems ? _upgradeItems->size() : 0) + " upgrade items)");
    }
    return (*_upgradeItems)[static_cast<std::size_t>(index)];
}

bool IngredientProducerData::HasNextLevel() const
{
    // With three items, level 1 has a next level (2 < 3) and level 2 has none.
    return _upgradeItems && _level + 1 < static_cast<int>(_upgradeItems->size());
}

// The upgrade prices come from the current level's item, not from the next one's.
int IngredientProducerData::UpgradePriceStars() const { return ItemAt(_level).UpgradePriceStars(); }
int IngredientProducerData::UpgradePriceDiamonds() const { return ItemAt(_level).UpgradePriceDiamonds(); }
float IngredientProducerData::CurrentProducingTiming() const { return ItemAt(_level).ProducingTiming(); }
int IngredientProducerData::CurrentPrice() const { return ItemAt(_level).IngredientPrice(); }

float IngredientProducerData::NextProducingTiming() const
{
    return HasNextLevel() ? ItemAt(_level + 1).ProducingTiming() : -1.0f;
}

float IngredientProducerData::NextPrice() const
{
    return HasNextLevel() ? static_cast<float>(ItemAt(_level + 1).IngredientPrice()) : -1.0f;
}

} // namespace Core::Game::Play::Location::Data
