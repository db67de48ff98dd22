#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::Configs
{

// One dish a guest asks for. Orders are shared, never copied: every holder of a level's order
// reads the reward written into it. The ingredient list is shared too, because a container
// serves its own live list inside a new order.
class OrderDataItem
{
public:
    using IngredientList = std::vector<IngredientType>;

    // The ingredients in assembly order; one makes a single-ingredient order.
    std::shared_ptr<IngredientList> Ingredients = std::make_shared<IngredientList>();
    // Coins paid when the order is served; written when the order is handed to a guest.
    int RewardAmount = 0;

    static void RegisterType(engine::assets::TypeRegistrar<OrderDataItem>& type)
    {
        type.Field("Ingredients", &OrderDataItem::Ingredients)
            .Field("RewardAmount", &OrderDataItem::RewardAmount);
    }
};

} // namespace Core::Game::Play::Configs
