#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Play/Configs/LevelData/GuestSpawnRateData.h"
#include "game/Core/Game/Play/Configs/LevelData/OrdersData.h"
#include "game/Core/Game/Play/Configs/LevelData/ViewsData.h"

namespace Core::Game::Play::Configs
{

// One authored level: its views, the guest interval, the orders and the level time.
class LevelData
{
public:
    [[nodiscard]] const std::vector<IngredientView>& IngredientViews() const
    {
        return _viewsData.IngredientViews;
    }
    // The authored list itself; callers that change it make their own copy.
    [[nodiscard]] const std::vector<std::shared_ptr<OrderDataItem>>& Orders() const
    {
        return _ordersData.Orders;
    }
    [[nodiscard]] const std::vector<engine::assets::AssetReference>& GuestViewTemplates() const
    {
        return _viewsData.GuestViewTemplates;
    }
    // A new draw from [SpawnRateFrom, SpawnRateTo], both ends included, on every read.
    [[nodiscard]] float GuestsSpawnRate() const;
    // The level time in seconds.
    [[nodiscard]] float LevelTimer() const { return _levelTimer; }

    static void RegisterType(engine::assets::TypeRegistrar<LevelData>& type)
    {
        type.Field("_viewsData", &LevelData::_viewsData)
            .Field("_guestSpawnRateData", &LevelData::_guestSpawnRateData)
            .Field("_ordersData", &LevelData::_ordersData)
            .Field("_levelTimer", &LevelData::_levelTimer);
    }

private:
    ViewsData _viewsData;
    GuestSpawnRateData _guestSpawnRateData;
    OrdersData _ordersData;
    float _levelTimer = 0.0f;
};

} // namespace Core::Game::Play::Configs
