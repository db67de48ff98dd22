#pragma once

#include "engine/di/Container.h"
#include "engine/signals/Forward.h"
#include "game/Core/Game/Play/ActiveOrdersMap.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/Forward.h"

#include <map>
#include <memory>
#include <vector>

class GameEntity;

namespace Core::Game::Play
{

class LevelStateHandler;

// The orders of the running level: the shuffled queue not yet handed to a guest, the count not
// yet served, the registered orders of the seated guests and the ingredient prices taken when
// the level's services are built. It prices an order when it is handed out, counts served
// orders down, announces each with DishCompletedSignal and declares the win when the last one
// is served, once per visit (a level already ended by time is not won afterwards).
class LevelOrdersManager final
{
public:
    using Order = std::shared_ptr<Configs::OrderDataItem>;
    using Dependencies = engine::di::Deps<Configs::LevelDataProvider&, engine::signals::SignalBus&,
                                          Location::LocationDataManager&, LevelStateHandler&>;

    // Copies the level's orders into the queue, shuffles it and takes the prices of every
    // producer of the saved location, locked ones included. A second producer of one
    // ingredient type is refused (std::invalid_argument naming the type).
    LevelOrdersManager(Configs::LevelDataProvider& levelDataProvider, engine::signals::SignalBus& signalBus,
                       Location::LocationDataManager& locationDataManager,
                       LevelStateHandler& levelStateHandler);
    LevelOrdersManager(const LevelOrdersManager&) = delete;
    LevelOrdersManager& operator=(const LevelOrdersManager&) = delete;

    // The first order of OrdersToAssign with its RewardAmount set to the sum of its ingredients'
    // prices; it stays in the queue. Throws engine::InvalidOperationError on an empty queue and
    // for an ingredient without a price.
    [[nodiscard]] Order GetAvailableOrder();
    // The guest's order was served: its entry (if any) leaves the map, OrdersLeft counts down,
    // DishCompletedSignal is fired and, at 0 and unless the level has already ended, the false
    // UpdateLevelSystemExecutionStateSignal and LevelFinishSignal (win) follow.
    void CompleteSingleIngredientsOrder(const GameEntity& guest);
    void CompleteMultipleIngredientsOrder(const GameEntity& guest);

    // Registered orders of exactly one ingredient, by seated guest.
    ActiveOrdersMap ActiveSingleIngredientOrders;
    // Registered orders of two or more ingredients, by seated guest.
    ActiveOrdersMap ActiveMultipleIngredientOrders;
    // The orders not yet handed to a guest, in shuffled order; the first is handed out next.
    std::vector<Order> OrdersToAssign;
    // The orders not yet served; only counts down.
    int OrdersLeft = 0;

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    [[nodiscard]] Location::LocationDataManager& LocationDataManager() const { return _locationDataManager; }
    [[nodiscard]] Configs::LevelDataProvider& LevelDataProvider() const { return _levelDataProvider; }

private:
    void ShuffleOrdersList();
    void InitializeIngredientPrices();
    [[nodiscard]] int CalculateOrderPrice(const Configs::OrderDataItem& order) const;
    void CompleteOrderInternal();
    void TryFinishLevel();

    engine::signals::SignalBus& _signalBus;
    Location::LocationDataManager& _locationDataManager;
    Configs::LevelDataProvider& _levelDataProvider;
    LevelStateHandler& _levelStateHandler;
    std::map<Configs::IngredientType, int> _ingredientPrices;
};

} // namespace Core::Game::Play
