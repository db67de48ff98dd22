/*
 * Sets up the real Play scene with the shipped location config and checks what the player would
 * find in it: which producer views are on, which saved record each one holds, and what is on
 * screen when the level start is announced. A test changes the saved data first, then loads the
 * scene through the context manager or adopts one already loaded, and runs a few frames so that
 * the setup can finish. The start signal is caught by a log that counts the screens at that very
 * moment.
 */
#include "engine/json/JsonRecord.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"
#include "game/Core/Game/Play/Installers/PlayContext.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/PlayScreensFixture.h"
#include "game/Core/Signals/LevelStartSignal.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::ECS::Behaviours::Views::IngredientProducerViewBehaviour;
using Core::Game::Play::Installers::PlayContext;

// Parses the file anew on each call, so a test that changes a producer's level does not alter the
// data of the next one.
std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> GameLocation()
{
    return engine::RecordFromJson<Core::Game::Play::Location::Data::LocationConfig>(engine::ParseJson(
        cafe::test::ReadFile(std::string(CAFE_SOURCE_ASSETS) + "/config/LocationConfig.json")));
}

// What the HUD and the intro popup look like when the level's start is announced.
struct StartLog
{
    std::vector<int> Levels;
    std::size_t HUDs = 0;
    std::size_t Intros = 0;
    // The screens are counted inside the handler because a count taken after the frames have run
    // could not tell whether they were shown before or after the signal.
    void OnStart(const Core::Signals::LevelStartSignal& s)
    {
        Levels.push_back(s.LevelNumber);
        HUDs = playtest::PlayScreensFixture::FindAll("PlayHUD").size();
        Intros = playtest::PlayScreensFixture::FindAll("LevelIntroPopup").size();
    }
};

// The game's own Play scene and location table, switched to as the Home HUD's play button does.
class PlayContextTests : public playtest::PlayScreensFixture
{
protected:
    PlayContextTests() : PlayScreensFixture(GameLocation())
    {
        // The bus is given the address of a member, so the destructor has to unsubscribe before
        // that member is gone.
        Game.Bus().Subscribe(&Starts, &StartLog::OnStart);
    }
    ~PlayContextTests() override { Game.Bus().Unsubscribe(&Starts, &StartLog::OnStart); }

    Core::Context::ContextManager& Contexts() { return Game.Resolve<Core::Context::ContextManager>(); }
    Core::Game::Play::Location::LocationDataManager& Location()
    {
        return Game.Resolve<Core::Game::Play::Location::LocationDataManager>();
    }
    // The level index is saved before the load starts, since the setup depends on it. The load is
    // not awaited; the five frames give it time to complete.
    void SwitchToPlay(int levelIndex)
    {
        Player().SetLevelIndex(levelIndex);
        Contexts().Load<PlayContext>().Forget();
        Frames(5);
    }
    // Returns the first view with the ID, or null. Inactive views are included by default because
    // locked producers are switched off and would otherwise not be found.
    static IngredientProducerViewBehaviour* Producer(const std::string& id, bool includeInactive = true)
    {
        for (auto* view : engine::Runtime::Current().Scenes().FindComponents<IngredientProducerViewBehaviour>(
                 includeInactive))
        {
            if (view->ID == id)
            {
                return view;
            }
        }
        return nullptr;
    }
    // Hands out the shared pointer held in the location data, not a copy. Comparing it with a
    // view's pointer therefore tests for the same object, and a level set through it changes the
    // saved data.
    std::shared_ptr<Core::Game::Play::Location::Data::IngredientProducerData> Saved(const std::string& id)
    {
        for (const auto& producer : *Location().LocationFileData()->ProducerDatas())
        {
            if (producer->ID() == id)
            {
                return producer;
            }
        }
        return nullptr;
    }

    StartLog Starts;
};

TEST_F(PlayContextTests, UnlockedProducersGetTheirLiveSavedRecordAndLockedOnesAreSwitchedOff)
{
    SwitchToPlay(0);
    for (const char* id : {"Cup", "Espresso", "MilkCow"})
    {
        ASSERT_NE(Producer(id), nullptr) << id;
        EXPECT_TRUE(Producer(id)->GameObject().ActiveInHierarchy()) << id << " is unlocked at level index 0";
        EXPECT_EQ(Producer(id)->ProducerData(), Saved(id)) << id << " should hold the live saved record";
    }
    for (const char* id : {"MilkPlant", "SyrupCaramel", "SyrupVanilla", "Croissant", "Cake"})
    {
        ASSERT_NE(Producer(id), nullptr) << id;
        // The object's own switch is tested here, since an inactive parent alone would also make
        // it inactive in the hierarchy.
        EXPECT_FALSE(Producer(id)->GameObject().ActiveSelf()) << id << " is still locked at level index 0";
    }
}

TEST_F(PlayContextTests, AProducerUnlockedByTheLevelIndexShowsWithItsSavedLevel)
{
    // The level has to be raised before the switch, as the view is configured during setup. Level
    // 1 selects entry 1 of the upgrade items, whose producing time the view must then report.
    Saved("MilkPlant")->SetLevel(1);
    SwitchToPlay(2);
    IngredientProducerViewBehaviour* plant = Producer("MilkPlant");
    ASSERT_TRUE(plant->GameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(plant->PrepareTime(), (*Saved("MilkPlant")->UpgradeItems())[1].ProducingTiming());
}

TEST_F(PlayContextTests, TheLevelStartIsAnnouncedAfterTheHUDAndTheIntroAreShownWithTheLimitedLevelIndex)
{
    // Index 20 lies beyond the table, whose last index is 15, so 15 is the number announced.
    SwitchToPlay(20);
    ASSERT_EQ(Starts.Levels.size(), 1U);
    EXPECT_EQ(Starts.Levels[0], 15) << "a saved index past the last level plays the last level";
    EXPECT_EQ(Starts.HUDs, 1U) << "the HUD is shown before the start is announced";
    EXPECT_EQ(Starts.Intros, 1U) << "the intro is shown, and its delay runs, when the start is announced";
    EXPECT_EQ(Record.Events, std::vector<std::string>{})
        << "the level itself starts only after the intro's delay";
}

TEST_F(PlayContextTests, ViewsWithoutAnUnlockedProducerAreSwitchedOffAndInactiveViewsAreNotTouched)
{
    // The scene is loaded directly, as the driver's --scene does, and changed before its context
    // is set up.
    engine::Scene& scene = Runtime.Scenes().LoadScene(PlayContext::SCENE);
    Frame();
    // Each view is looked up by its current ID, so a renamed one can only be found under its new
    // name from here on. The milk cow's view now asks for a producer that does not exist.
    Producer("MilkCow")->ID = "Nonesuch";
    // Espresso is unlocked at level index 0, so it is the inactive object, not a lock, that keeps
    // this view without a record.
    Producer("Espresso")->GameObject().SetActive(false);
    Producer("SyrupCaramel")->ID = "Cup"; // a second view of the cup producer
    // Adopting uses the scene that is already loaded, which keeps the three changes above; loading
    // it again would bring back the authored views.
    Contexts().Adopt<PlayContext>(scene).Forget();
    Frames(5);

    EXPECT_FALSE(Producer("Nonesuch")->GameObject().ActiveSelf()) << "an ID the location does not have";
    EXPECT_EQ(Producer("Espresso")->ProducerData(), nullptr) << "an inactive view is neither configured";
    EXPECT_FALSE(Producer("Espresso")->GameObject().ActiveSelf()) << "nor switched on";
    // The helper stops at its first match, so both cup views have to be gathered by hand.
    std::vector<IngredientProducerViewBehaviour*> cups;
    for (auto* view : Runtime.Scenes().FindComponents<IngredientProducerViewBehaviour>())
    {
        if (view->ID == "Cup")
        {
            cups.push_back(view);
        }
    }
    ASSERT_EQ(cups.size(), 2U);
    EXPECT_EQ(cups[0]->ProducerData(), Saved("Cup"));
    EXPECT_EQ(cups[1]->ProducerData(), Saved("Cup")) << "two views with one ID share the saved record";
    EXPECT_EQ(Starts.Levels.size(), 1U) << "the adopted scene is set up as a switch sets it up";
    EXPECT_NE(dynamic_cast<PlayContext*>(Contexts().Context().get()), nullptr);
}

} // namespace
