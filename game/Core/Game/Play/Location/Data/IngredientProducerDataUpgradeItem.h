#pragma once

#include "engine/json/JsonRecord.h"

#include <tuple>

namespace Core::Game::Play::Location::Data
{

// One upgrade level of a producer.
class IngredientProducerDataUpgradeItem
{
public:
    IngredientProducerDataUpgradeItem() = default;
    IngredientProducerDataUpgradeItem(float producingTiming, int ingredientPrice, int upgradePriceStars,
                                      int upgradePriceDiamonds)
        : _producingTiming(producingTiming), _ingredientPrice(ingredientPrice),
          _upgradePriceStars(upgradePriceStars), _upgradePriceDiamonds(upgradePriceDiamonds)
    {
    }

    // Seconds needed to prepare one ingredient at this level.
    [[nodiscard]] float ProducingTiming() const { return _producingTiming; }
    // Coins one ingredient adds to an order's reward at this level.
    [[nodiscard]] int IngredientPrice() const { return _ingredientPrice; }
    // Price of going from this level to the next, in coins and in diamonds.
    [[nodiscard]] int UpgradePriceStars() const { return _upgradePriceStars; }
    [[nodiscard]] int UpgradePriceDiamonds() const { return _upgradePriceDiamonds; }

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        using Self = IngredientProducerDataUpgradeItem;
        return std::tuple{engine::JsonMember("ProducingTiming", &Self::_producingTiming),
                          engine::JsonMember("IngredientPrice", &Self::_ingredientPrice),
                          engine::JsonMember("UpgradePriceStars", &Self::_upgradePriceStars),
                          engine::JsonMember("UpgradePriceDiamonds", &Self::_upgradePriceDiamonds)};
    }

    float _producingTiming = 0.0f;
    int _ingredientPrice = 0;
    int _upgradePriceStars = 0;
    int _upgradePriceDiamonds = 0;
};

} // namespace Core::Game::Play::Location::Data
