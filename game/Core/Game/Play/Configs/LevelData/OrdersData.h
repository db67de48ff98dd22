#pragma once

#include "game/Core/Game/Play/Configs/OrderDataItem.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::Configs
{

// The orders of one level; the records are shared with everything that handles them.
class OrdersData
{
public:
    std::vector<std::shared_ptr<OrderDataItem>> Orders;

    static void RegisterType(engine::assets::TypeRegistrar<OrdersData>& type)
    {
        type.Field("Orders", &OrdersData::Orders);
    }
};

} // namespace Core::Game::Play::Configs
