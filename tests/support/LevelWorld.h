#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/LevelConfig.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/UI/UIRoot.h"
#include "game/Sources/Generated/Game/GameContext.h"
#include "support/GameProject.h"

#include <memory>
#include <string>
#include <vector>

namespace cafe::test
{

// A level's rules of play without a Play scene: the project's services (bus, profile, location
// data with the level fixture's eight producers, sounds), a private level world and the level's
// services built from a level table given as JSON. Tests add entities by hand and build the
// systems they look at over World.
class LevelWorld
{
public:
    // Prices of the level fixture's producers: Cup 2, Espresso 5, MilkCow 3, MilkPlant 4 (locked),
    // SyrupCaramel 2, SyrupVanilla 2, Croissant 6, Cake 7 (locked).
    explicit LevelWorld(const std::string& levelsJson, std::uint32_t seed = 1)
        : Project(engine::RecordFromJson<Core::Game::Play::Location::Data::LocationConfig>(
              engine::ParseJson(ReadFile(Fixture("level/LocationConfig.json")))))
    {
        engine::Random::InitState(seed);
        Project.Start();
        engine::assets::ReadContext context("levels.json");
        engine::assets::ReadValue(nlohmann::json::parse(levelsJson), Config, context);
        Provider = std::make_unique<Core::Game::Play::Configs::LevelDataProvider>(Config, Profiles());
        auto& ui = engine::GameObject::Create("LevelWorldUI");
        _uiRoot = &ui.AddComponent<Core::UI::UIRoot>();
        TutorialData = &ui.AddComponent<Core::Game::Play::Tutorial::TutorialSceneData>();
        _finder = &ui.AddComponent<Core::Game::Play::Tutorial::TutorialTagObjectFinder>();
        Tutorials = std::make_unique<Core::Game::Play::Tutorial::TutorialManager>(Profiles(), *TutorialData,
                                                                                  Bus(), *_uiRoot, *_finder);
        State = std::make_unique<Core::Game::Play::LevelStateHandler>(Bus(), *Tutorials);
        State->Initialize();
    }
    ~LevelWorld()
    {
        State->Dispose();
        World.DestroyAllEntities();
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Builds the orders manager (shuffle and prices), as the Play scene's container does.
    Core::Game::Play::LevelOrdersManager& Orders()
    {
        if (_orders == nullptr)
        {
            _orders =
                std::make_unique<Core::Game::Play::LevelOrdersManager>(*Provider, Bus(), Locations(), *State);
        }
        return *_orders;
    }

    engine::signals::SignalBus& Bus() { return Project.Bus(); }
    Core::Profile::ProfileManager& Profiles() { return Project.Resolve<Core::Profile::ProfileManager>(); }
    Core::Game::Play::Location::LocationDataManager& Locations()
    {
        return Project.Resolve<Core::Game::Play::Location::LocationDataManager>();
    }
    Common::SoundManager& Sounds() { return Project.Resolve<Common::SoundManager>(); }
    void Frame(float dt = 1.0f / 60.0f) { Project.Runtime().Step(dt); }

    // A seated guest's entity as the guest logic leaves it after arrival, without a view.
    GameEntity& SeatedGuest(std::shared_ptr<Core::Game::Play::Configs::OrderDataItem> order)
    {
        GameEntity& guest = World.CreateEntity();
        guest.AddPlayECSGuestView({}, nullptr);
        guest.AddPlayECSGuestOrder(order);
        if (order->Ingredients->size() > 1)
        {
            Orders().ActiveMultipleIngredientOrders.Add(guest, order);
        }
        else
        {
            Orders().ActiveSingleIngredientOrders.Add(guest, order);
        }
        return guest;
    }
    // A producer's entity, as its view makes it.
    GameEntity& Producer()
    {
        GameEntity& producer = World.CreateEntity();
        producer.AddPlayECSIngredientProducerView({});
        return producer;
    }
    // A container's entity with its content, as its view makes it.
    GameEntity& Container(std::vector<Core::Game::Play::Configs::IngredientType> content = {})
    {
        GameEntity& container = World.CreateEntity();
        container.AddPlayECSIngredientContainerView(
            {}, std::make_shared<std::vector<Core::Game::Play::Configs::IngredientType>>(std::move(content)));
        return container;
    }
    // The timer bar's entity, as its view makes it.
    GameEntity& Timer()
    {
        GameEntity& timer = World.CreateEntity();
        timer.AddPlayECSLevelTimer(std::make_shared<engine::ReactiveProperty<float>>(0.0f), {});
        return timer;
    }

    GameProject Project;
    GameContext World;
    Core::Game::Play::Configs::LevelConfig Config;
    std::unique_ptr<Core::Game::Play::Configs::LevelDataProvider> Provider;
    Core::Game::Play::Tutorial::TutorialSceneData* TutorialData = nullptr;
    std::unique_ptr<Core::Game::Play::Tutorial::TutorialManager> Tutorials;
    std::unique_ptr<Core::Game::Play::LevelStateHandler> State;

private:
    Core::UI::UIRoot* _uiRoot = nullptr;
    Core::Game::Play::Tutorial::TutorialTagObjectFinder* _finder = nullptr;
    std::unique_ptr<Core::Game::Play::LevelOrdersManager> _orders;
};

// A level of the given orders (each a list of ingredient names), one guest template, the
// interval and the level time given.
inline std::string LevelJson(const std::vector<std::vector<std::string>>& orders, float levelTime = 60.0f,
                             float spawnFrom = 2.0f, float spawnTo = 2.0f)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& order : orders)
    {
        list.push_back({{"Ingredients", order}, {"RewardAmount", 0}});
    }
    nlohmann::json level = {
        {"_viewsData", {{"GuestViewTemplates", {nullptr}}, {"IngredientViews", nlohmann::json::array()}}},
        {"_guestSpawnRateData", {{"SpawnRateFrom", spawnFrom}, {"SpawnRateTo", spawnTo}}},
        {"_ordersData", {{"Orders", list}}},
        {"_levelTimer", levelTime}};
    return nlohmann::json({{"_levelDatas", {level}}}).dump();
}

} // namespace cafe::test
