/*
 * Drives a whole level scene from a test. Start chooses the level, loads the scene and hooks the
 * journal to its bus; WaitForAnOrder and Offer then move the game on by frames and taps, while
 * Orders, State and World hand out the objects the scene itself resolved. Those accessors go
 * through Scene, so they need Start first. Journal gathers three kinds of signal in one list,
 * which lets a test check the order in which they came.
 */
#pragma once

#include "engine/core/Random.h"
#include "engine/ecs/Group.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <map>
#include <string>
#include <vector>

namespace leveltest
{

using IngredientType = Core::Game::Play::Configs::IngredientType;

// The values are object names under "Producers/" in the scene. Offer looks a type up with at(),
// which throws std::out_of_range for a type that has no entry here.
inline const std::map<IngredientType, std::string> PRODUCERS = {
    {IngredientType::Cup, "CupStack"},
    {IngredientType::Espresso, "EspressoMachine"},
    {IngredientType::MilkCow, "MilkFridge"},
    {IngredientType::MilkPlant, "PlantMilkFridge"},
    {IngredientType::SyrupCaramel, "CaramelSyrup"},
    {IngredientType::SyrupVanilla, "VanillaSyrup"},
    {IngredientType::Croissant, "CroissantOven"},
    {IngredientType::Cake, "CakeStand"}};

// The level fixture scene (tests/fixtures/level) over the UI framework's fixture: the level's
// services and systems composed by the scene's installers, the level chosen by its index in the
// fixture's level table, and taps on the fixture's producers and containers.
class LevelSceneFixture : public uitest::UIFrameworkFixture
{
protected:
    LevelSceneFixture()
    {
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/level");
        engine::Screen::SetSize(1920, 1080);
        Core::Game::GameEntry::RegisterTypes();
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::InitState(11);
    }
    ~LevelSceneFixture() override
    {
        // The scene is ended here, in the derived destructor, because Journal is destroyed right
        // after this body and the bus was given a pointer to it. The base destructor would come
        // too late for that.
        if (Scene != nullptr)
        {
            EndScene();
        }
    }

    void Start(int levelIndex)
    {
        // Set before the load, so that whatever reads the level index while the scene is composed
        // already finds the chosen level.
        Player().SetLevelIndex(levelIndex);
        LoadScene("Scenes/LevelFixture");
        // The journal joins after the load: signals fired while the scene loads are not in it.
        SceneBus->Subscribe(&Journal, &EndJournal::OnDish);
        SceneBus->Subscribe(&Journal, &EndJournal::OnState);
        SceneBus->Subscribe(&Journal, &EndJournal::OnFinish);
    }
    Core::Game::Play::LevelOrdersManager& Orders()
    {
        return Scene->Resolve<Core::Game::Play::LevelOrdersManager>();
    }
    Core::Game::Play::LevelStateHandler& State()
    {
        return Scene->Resolve<Core::Game::Play::LevelStateHandler>();
    }
    GameContext& World() { return Scene->Resolve<GameContext>(); }

    // Taps a producer's ready ingredient, first preparing it when the producer is empty.
    void Offer(IngredientType type)
    {
        // Espresso, for example, gives "Producers/EspressoMachine", whose children Collect and
        // Produce are the two things to tap.
        const std::string producer = "Producers/" + PRODUCERS.at(type);
        if (!Find(producer + "/Collect", true).ActiveInHierarchy())
        {
            Tap(Find(producer + "/Produce"));
            // Gives up after 300 frames without failing by itself; it is then the tap on Collect
            // below that meets a producer that is not ready.
            for (int i = 0; i < 300 && !Find(producer + "/Collect", true).ActiveInHierarchy(); ++i)
            {
                Frame();
            }
        }
        Tap(Find(producer + "/Collect"));
    }
    // Runs frames until a seated guest waits for an order; false when the time ran out.
    bool WaitForAnOrder(int frames = 600)
    {
        // Looks before it runs a frame, so an order that already waits returns true without moving
        // the game on.
        for (int i = 0; i < frames; ++i)
        {
            if (!Orders().ActiveSingleIngredientOrders.Empty() ||
                !Orders().ActiveMultipleIngredientOrders.Empty())
            {
                return true;
            }
            Frame();
        }
        return false;
    }
    int GuestEntities() { return World().GetGroup(GameMatcher::PlayECSGuestView()).Count(); }

    // Writes the signals down as words in order of arrival: "dish", "stop", "win" would say that
    // the systems were stopped before the win was announced. Dishes counts the dish entries alone.
    struct EndJournal
    {
        std::vector<std::string> Entries;
        int Dishes = 0;
        void OnDish(const Core::Signals::DishCompletedSignal&)
        {
            ++Dishes;
            Entries.push_back("dish");
        }
        void OnState(const Core::Signals::UpdateLevelSystemExecutionStateSignal& s)
        {
            Entries.push_back(s.ExecuteSystems ? "run" : "stop");
        }
        void OnFinish(const Core::Signals::LevelFinishSignal& s)
        {
            Entries.push_back(s.IsWin ? "win" : "loss");
        }
    } Journal;
};

} // namespace leveltest
