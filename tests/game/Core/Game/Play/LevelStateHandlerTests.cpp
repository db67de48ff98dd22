/*
 * Checks when the level handler lets the level run, which tutorial it shows first and which end of
 * a level it keeps. The handler is built by hand on the bus and the tutorials of a loaded tutorial
 * scene. The tests of the start first set the tutorial table and the level index, then call
 * StartLevel and read two traces: the execution states in Log and the player's list of shown
 * tutorials. A true state is the sign that the level runs, and a waiting tutorial delays it.
 */
#include "game/Core/Game/Play/LevelStateHandler.h"

#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Sources/Generated/Contexts.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::LevelStateHandler;
using Core::Game::Play::Tutorial::TutorialItem;
using Core::Game::Play::Tutorial::TutorialManager;
using Core::Game::Play::Tutorial::TutorialStep;

class LevelStateHandlerTests : public uitest::UIFrameworkFixture
{
protected:
    LevelStateHandlerTests()
    {
        // The load comes first: the handler is made from the bus and the tutorials that the scene
        // provides.
        LoadScene("Scenes/TutorialFixture");
        Handler = std::make_unique<LevelStateHandler>(*SceneBus, Tutorials());
        Handler->Initialize();
    }
    // Disposed in the derived destructor, while the base fixture and its bus still exist.
    ~LevelStateHandlerTests() override { Handler->Dispose(); }

    // Replaces the scene's whole tutorial table. Call it before StartLevel, which is where the
    // tutorials are tried.
    void Due(std::vector<TutorialItem> items)
    {
        Runtime.Scenes().FindComponent<Core::Game::Play::Tutorial::TutorialSceneData>()->TutorialItems =
            std::move(items);
    }

    std::unique_ptr<LevelStateHandler> Handler;
};

TEST_F(LevelStateHandlerTests, WithNoLevelTutorialDueTheLevelRunsAtOnce)
{
    // Each item is an ID, a level index and its steps. At level 0 the cake tutorial, set for level
    // 4, is not due; the other one matches the level but is still not shown by StartLevel.
    Due({{TutorialManager::UNLOCK_CAKE, 4, {}}, {TutorialManager::FIRST_GAME_OPEN, 0, {}}});
    Player().SetLevelIndex(0);
    Handler->StartLevel();
    EXPECT_EQ(Log.ExecutionStates, (std::vector<bool>{true}));
    EXPECT_TRUE(Player().ShownTutorials()->empty()) << "FirstGameOpen is not a level tutorial";
}

TEST_F(LevelStateHandlerTests, TheLevelTutorialsAreTriedInOrderAndOneIsShown)
{
    // Steps-less tutorials end at once and fire the true signal themselves.
    Due({{TutorialManager::UNLOCK_CAKE, 2, {}},
         {TutorialManager::UNLOCK_PLANT_MILK, 2, {}},
         {TutorialManager::ASSEMBLING_COFFEE_INTRO, 1, {}}});
    // At level 2 both the cake and the plant milk items match, the coffee one (level 1) does not.
    // Plant milk is shown although cake stands first in the table, so the order is not that of the
    // table.
    Player().SetLevelIndex(2);
    Handler->StartLevel();
    EXPECT_EQ(*Player().ShownTutorials(), (std::vector<std::string>{TutorialManager::UNLOCK_PLANT_MILK}));
    EXPECT_EQ(Log.ExecutionStates, (std::vector<bool>{true})) << "one true signal, from the tutorial's end";

    // Plant milk is in the shown list by now, so the same level index leads to the cake tutorial
    // this time.
    Handler->StartLevel();
    EXPECT_EQ(Player().ShownTutorials()->back(), TutorialManager::UNLOCK_CAKE)
        << "the next start tries the rest";
}

TEST_F(LevelStateHandlerTests, ARunningTutorialHoldsTheLevelBackUntilItEnds)
{
    // One step is enough to keep the tutorial open: it ends with the tap on the espresso button,
    // and the true signal comes with that end.
    Due({{TutorialManager::UNLOCK_CROISSANT, 0, {TutorialStep{std::string("Espresso")}}}});
    Player().SetLevelIndex(0);
    Handler->StartLevel();
    EXPECT_EQ(*Player().ShownTutorials(), (std::vector<std::string>{TutorialManager::UNLOCK_CROISSANT}));
    EXPECT_TRUE(Log.ExecutionStates.empty()) << "no true signal while the tutorial waits";
    Tap(Find("EspressoButton"));
    EXPECT_EQ(Log.ExecutionStates, (std::vector<bool>{true}));
}

TEST_F(LevelStateHandlerTests, TheCoffeeTutorialsLastStepWaitsForTheGuestItServes)
{
    // The last step serves the coffee the others make: it shows once a guest sits with an order.
    Due({{TutorialManager::ASSEMBLING_COFFEE_INTRO,
          0,
          {TutorialStep{std::string("Espresso")}, TutorialStep{std::string("Serve")}}}});
    Player().SetLevelIndex(0);
    // A step is on show when its button has been moved under the tutorial root, so the checks
    // below compare parents.
    engine::GameObject& overlay = Scene->Resolve<Core::UI::UIRoot>().TutorialRoot().GameObject();
    engine::GameObject& espresso = Find("Counter/EspressoButton");
    engine::GameObject& serve = Find("Counter/ServeButton");
    Handler->StartLevel();
    EXPECT_EQ(espresso.Transform().Parent(), &overlay.Transform()) << "the first step shows at once";
    EXPECT_TRUE(Handler->WelcomingFirstGuest()) << "the level brings its first guest for the tutorial";
    Tap(Find("EspressoButton"));
    // Ten frames give the serve step time to show too early, if it were not waiting for a guest.
    for (int i = 0; i < 10; ++i)
    {
        Frame();
    }
    EXPECT_NE(serve.Transform().Parent(), &overlay.Transform()) << "no serving before a guest waits";
    EXPECT_TRUE(overlay.ActiveSelf()) << "the overlay keeps other taps away meanwhile";

    // The guest is made straight in the shared game context, with an empty order: having the
    // ordered guest component is enough for the step, and one frame later it shows.
    GameEntity& guest = Contexts::sharedInstance()->game->CreateEntity();
    guest.AddPlayECSOrderedGuest(std::make_shared<Core::Game::Play::Configs::OrderDataItem>());
    Frame();
    EXPECT_EQ(serve.Transform().Parent(), &overlay.Transform()) << "the serve step shows once a guest waits";
    EXPECT_FALSE(Handler->WelcomingFirstGuest());
    EXPECT_TRUE(Log.ExecutionStates.empty()) << "the level is held back until the tutorial's end";
    Tap(Find("ServeButton"));
    EXPECT_EQ(Log.ExecutionStates, (std::vector<bool>{true}));
    // The context is a shared instance, so the guest is removed by hand and not left in it for
    // later tests.
    guest.Destroy();
}

TEST_F(LevelStateHandlerTests, RecordsTheFirstEndOfAVisitOnly)
{
    std::vector<std::type_index> popups;
    struct Popups
    {
        // Points at the list outside, so the test can read what was recorded without going through
        // the listener.
        std::vector<std::type_index>* Seen;
        void On(const Core::Signals::ShowPopupSignal& s) { Seen->push_back(s.PresenterType()); }
    } listener{&popups};
    SceneBus->Subscribe(&listener, &Popups::On);
    // This fixture scene has no level finish popup to open: its UI manager leaves the signal
    // to the listener.
    UI().SignalsUnsubscribe();
    EXPECT_FALSE(Handler->LevelFinished());
    // A loss comes first and a win second. ResultWin stays false after both, which shows that the
    // second signal did not replace the first result.
    SceneBus->TryFire(Core::Signals::LevelFinishSignal(false, 0));
    EXPECT_TRUE(Handler->LevelFinished());
    EXPECT_FALSE(Handler->ResultWin());
    SceneBus->TryFire(Core::Signals::LevelFinishSignal(true, 0));
    EXPECT_FALSE(Handler->ResultWin()) << "a second end is not recorded";
    EXPECT_LE(popups.size(), 1u) << "and opens no second finish popup";
    // The listener is a local of this test; the bus must not keep a pointer to it after the body
    // ends.
    SceneBus->Unsubscribe(&listener, &Popups::On);
}

} // namespace
