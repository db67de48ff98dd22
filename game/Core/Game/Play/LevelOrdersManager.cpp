/*
 * Holds a level's orders from the shuffle to the win. The constructor fills the queue, shuffles it
 * and takes the ingredient prices once, so later price changes do not reach this object. Both
 * completion methods share one path: drop the guest's entry, lower OrdersLeft, announce the dish,
 * then test for the end of the level. The queue and the counter are separate public state: nothing
 * here takes an order off OrdersToAssign, so the caller that hands one out has to.
 */
#include "game/Core/Game/Play/LevelOrdersManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

namespace Core::Game::Play
{

namespace
{

// Gives the name for error texts and falls back to the number, so a value without a name can still
// be reported.
std::string IngredientName(Configs::IngredientType type)
{
    for (const auto& [name, value] : engine::assets::EnumNames<Configs::IngredientType>::Values)
    {
        if (value == type)
        {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

LevelOrdersManager::LevelOrdersManager(Configs::LevelDataProvider& levelDataProvider,
                                       engine::signals::SignalBus& signalBus,
                                       Location::LocationDataManager& locationDataManager,
                                       LevelStateHandler& levelStateHandler)
    : _signalBus(signalBus), _locationDataManager(locationDataManager), _levelDataProvider(levelDataProvider),
      _levelStateHandler(levelStateHandler)
{
    const auto& orders = _levelDataProvider.LevelData().Orders();
    OrdersToAssign.assign(orders.begin(), orders.end());
    // A level without orders starts at 0 but is not won by that: TryFinishLevel runs only after a
    // decrement, which would give -1.
    OrdersLeft = static_cast<int>(OrdersToAssign.size());
    ShuffleOrdersList();
    InitializeIngredientPrices();
}

LevelOrdersManager::Order LevelOrdersManager::GetAvailableOrder()
{
    if (OrdersToAssign.empty())
    {
        throw engine::InvalidOperationError(
            "LevelOrdersManager::GetAvailableOrder: no order is left to hand out; guests are spawned only "
            "while an order waits for each of them");
    }
    Order order = OrdersToAssign.front();
    // This writes to the shared order object, so every holder of the pointer sees the reward.
    // Until the caller removes the front order, another call returns the same one, priced from the
    // same table.
    order->RewardAmount = CalculateOrderPrice(*order);
    return order;
}

void LevelOrdersManager::CompleteSingleIngredientsOrder(const GameEntity& guest)
{
    // The entry goes first, so listeners of DishCompletedSignal no longer find this order in the
    // map. The count drops even if the guest had no entry, so call this once per served order.
    ActiveSingleIngredientOrders.Remove(guest);
    CompleteOrderInternal();
}

void LevelOrdersManager::CompleteMultipleIngredientsOrder(const GameEntity& guest)
{
    ActiveMultipleIngredientOrders.Remove(guest);
    CompleteOrderInternal();
}

void LevelOrdersManager::ShuffleOrdersList()
{
    // One key per order, drawn once each in list order from a generator of the level's own;
    // its seed comes from the runtime's random source, so a seeded run shuffles alike.
    std::mt19937 generator(engine::Random::NextSeed());
    std::uniform_int_distribution<int> draw(0, INT_MAX - 1);
    std::vector<int> keys(OrdersToAssign.size());
    for (int& key : keys)
    {
        key = draw(generator);
    }
    std::vector<std::size_t> positions(OrdersToAssign.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    // Sorting positions instead of orders keeps each key tied to its original index, and the
    // stable sort leaves equal keys in list order. Keys 70, 20, 50 give positions 1, 2, 0, so the
    // second order comes out first.
    std::stable_sort(positions.begin(), positions.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Order> shuffled;
    shuffled.reserve(positions.size());
    for (const std::size_t position : positions)
    {
        shuffled.push_back(OrdersToAssign[position]);
    }
    OrdersToAssign = std::move(shuffled);
}

void LevelOrdersManager::InitializeIngredientPrices()
{
    const auto& location = _locationDataManager.LocationFileData();
    // Without location data the price table stays empty and nothing fails yet; the first order
    // that lists an ingredient then throws in CalculateOrderPrice.
    if (location == nullptr || location->ProducerDatas() == nullptr)
    {
        return;
    }
    for (const auto& producer : *location->ProducerDatas())
    {
        if (producer == nullptr)
        {
            continue;
        }
        // On a duplicate type, emplace keeps the first price and reports false. The price is that
        // of the producer's current upgrade level.
        const bool added = _ingredientPrices.emplace(producer->Type(), producer->CurrentPrice()).second;
        if (!added)
        {
            throw std::invalid_argument("the location data has a second producer of " +
                                        IngredientName(producer->Type()) + " ('" + producer->ID() +
                                        "'); each ingredient has one producer");
        }
    }
}

// Adds one price per list entry, so repeats count each time: two entries at 5 and one at 3 make
// 13, and an empty list makes 0. The order's ingredient list must be set, as it is dereferenced
// unchecked.
int LevelOrdersManager::CalculateOrderPrice(const Configs::OrderDataItem& order) const
{
    int price = 0;
    for (const Configs::IngredientType ingredient : *order.Ingredients)
    {
        const auto found = _ingredientPrices.find(ingredient);
        if (found == _ingredientPrices.end())
        {
            throw engine::InvalidOperationError("an order lists " + IngredientName(ingredient) +
                                                ", which no producer of the location data prepares");
        }
        price += found->second;
    }
    return price;
}

void LevelOrdersManager::CompleteOrderInternal()
{
    OrdersLeft -= 1;
    // Fired before the end check, so the last dish is announced ahead of the signals that end the
    // level.
    _signalBus.TryFire(Signals::DishCompletedSignal());
    TryFinishLevel();
}

void LevelOrdersManager::TryFinishLevel()
{
    // A level ends once per visit: after a loss by time, serving the remaining orders still
    // counts them but wins nothing.
    if (OrdersLeft != 0 || _levelStateHandler.LevelFinished())
    {
        return;
    }
    // The systems are told to stop before the win is announced. LevelStateHandler answers the
    // second signal by marking the level finished, which makes the check above return from then
    // on.
    _signalBus.TryFire(Signals::UpdateLevelSystemExecutionStateSignal(false));
    _signalBus.TryFire(Signals::LevelFinishSignal(true, _levelDataProvider.LevelIndex()));
}

} // namespace Core::Game::Play
