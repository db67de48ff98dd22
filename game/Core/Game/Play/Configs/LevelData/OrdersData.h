#pragma once

#include "engine/json/JsonRecord.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Core::Game::Play::Configs
{

// The orders of one level; the records are shared with everything that handles them.
class OrdersData
{
public:
    std::vector<std::shared_ptr<OrderDataItem>> Orders;

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers() { return std::tuple{engine::JsonMember("Orders", &OrdersData::Orders)}; }
};

} // namespace Core::Game::Play::Configs
