/*
 * Plays tutorials in a fixture scene whose buttons carry tags. A test installs its own tutorial
 * items, calls TryShowTutorial, taps the highlighted buttons and then looks at the overlay, the
 * buttons' parents, the saved list of shown tutorials and the signals. A tutorial runs on
 * synchronously until a step has to wait for a tap, which is why many checks follow the call with
 * no frame between. The fixture's Log holds the signals received, while a local log captures
 * engine messages, so the two must not be confused.
 */
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Core/UI/UIRoot.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::Tutorial::TutorialItem;
using Core::Game::Play::Tutorial::TutorialManager;
using Core::Game::Play::Tutorial::TutorialSceneData;
using Core::Game::Play::Tutorial::TutorialStep;

// Makes a step with only its tag set. A default TutorialStep has no tag and is passed over when
// the tutorial runs.
TutorialStep Tagged(const char* tag) { return TutorialStep{std::string(tag)}; }

class TutorialManagerTests : public uitest::UIFrameworkFixture
{
protected:
    TutorialManagerTests()
    {
        // The scene has to be loaded before the lookups. The buttons are found once, here, because
        // a highlighted button moves under the overlay and its Counter path then no longer leads
        // to it.
        LoadScene("Scenes/TutorialFixture");
        _espresso = &Find("Counter/EspressoButton");
        _serve = &Find("Counter/ServeButton");
    }

    void SetItems(std::vector<TutorialItem> items)
    {
        // Replaces the list on the scene's own component, so call it before TryShowTutorial. It
        // can be called again later in a test to offer other tutorials.
        Runtime.Scenes().FindComponent<TutorialSceneData>()->TutorialItems = std::move(items);
    }
    engine::GameObject& Overlay() { return Scene->Resolve<Core::UI::UIRoot>().TutorialRoot().GameObject(); }
    // The two tagged buttons, wherever a step has moved them.
    engine::GameObject& Espresso() { return *_espresso; }
    engine::GameObject& Serve() { return *_serve; }
    [[nodiscard]] bool Highlighted(engine::GameObject& object)
    {
        // Being highlighted means being a direct child of the overlay, since a step moves the
        // object there and back.
        return object.Transform().Parent() == &Overlay().Transform();
    }

private:
    // Not owned. Once a test destroys one of these objects and runs a frame, the matching accessor
    // must not be used again.
    engine::GameObject* _espresso = nullptr;
    engine::GameObject* _serve = nullptr;
};

TEST_F(TutorialManagerTests, TheSceneStartsWithTheOverlayHidden)
{
    EXPECT_FALSE(Overlay().ActiveSelf()) << "TutorialManager's initialise step hides the overlay";
}

// One reason for a tutorial not to be due. Each item lists its ID, the level index it belongs to
// and its steps, and the saved level index must equal the item's for it to start.
struct NotDueCase
{
    const char* Name;
    std::vector<TutorialItem> Items;
    int LevelIndex;
    bool AlreadyShown;
};

class TutorialNotDueTests : public TutorialManagerTests, public ::testing::WithParamInterface<NotDueCase>
{
};

TEST_P(TutorialNotDueTests, AnswersFalseAndChangesNothing)
{
    const NotDueCase& c = GetParam();
    SetItems(c.Items);
    Player().SetLevelIndex(c.LevelIndex);
    // Done before the snapshot below, so the already shown case also notices a second entry being
    // added for the same ID.
    if (c.AlreadyShown)
    {
        Player().SaveShownTutorial(TutorialManager::FIRST_GAME_OPEN);
    }
    // Copies the list itself. Keeping only the pointer would compare the live list with itself and
    // always pass.
    const auto shownBefore = *Player().ShownTutorials();

    EXPECT_FALSE(Tutorials().TryShowTutorial(TutorialManager::FIRST_GAME_OPEN)) << c.Name;
    EXPECT_EQ(*Player().ShownTutorials(), shownBefore) << c.Name << ": nothing is recorded";
    EXPECT_FALSE(Overlay().ActiveSelf()) << c.Name << ": nothing is shown";
    EXPECT_TRUE(Log.ExecutionStates.empty()) << c.Name;
}

// In the last case the player is at index 3. The first FirstGameOpen item wants 1 and decides the
// answer, so the second item, which wants 3, is not considered.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialNotDueTests,
    ::testing::Values(
        NotDueCase{"no item with the ID", {{"UnlockCake", 0, {Tagged("Espresso")}}}, 0, false},
        NotDueCase{"an item for another level index", {{"FirstGameOpen", 1, {Tagged("Espresso")}}}, 0, false},
        NotDueCase{"already in the profile", {{"FirstGameOpen", 0, {Tagged("Espresso")}}}, 0, true},
        // Only the first item with the ID counts, even when a later one would be due.
        NotDueCase{"the first of two items with the ID is for another level",
                   {{"FirstGameOpen", 1, {Tagged("Espresso")}}, {"FirstGameOpen", 3, {Tagged("Espresso")}}},
                   3,
                   false}),
    support::ByMember<&NotDueCase::Name>());

TEST_F(TutorialManagerTests, AStepLessItemFiresItsEndSignalBeforeAnswering)
{
    // With no step to wait for a tap, the whole tutorial runs from start to end inside the one
    // call.
    SetItems({{"FirstGameOpen", 0, {}}});
    std::vector<bool> overlayStates;
    Overlay().SetActive(false);
    EXPECT_TRUE(Tutorials().TryShowTutorial(TutorialManager::FIRST_GAME_OPEN));
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true})
        << "the end signal is fired before TryShowTutorial returns";
    EXPECT_FALSE(Overlay().ActiveSelf()) << "the overlay is shown and hidden again at once";
    EXPECT_TRUE(Player().IsTutorialShown(TutorialManager::FIRST_GAME_OPEN));
}

TEST_F(TutorialManagerTests, TheFirstStepIsHighlightedBeforeTryShowTutorialReturns)
{
    Player().SetLevelIndex(3);
    SetItems({{"FirstGameOpen", 3, {Tagged("Espresso"), Tagged("Serve")}}});
    // Taken before the tutorial starts, because highlighting changes the parent.
    engine::GameObject& formerParent = *Espresso().Parent();
    // Distinct scales, so that the parent's cannot be mistaken for the object's own.
    formerParent.Transform().SetLocalScale({1.5f, 1.25f, 1.0f});
    // The expected result is 1.5 by 1.25. Keeping its own scale would give 0.5 by 0.5, and
    // multiplying the two would give 0.75 by 0.625, so either mistake shows.
    Espresso().Transform().SetLocalScale({0.5f, 0.5f, 1.0f});

    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::FIRST_GAME_OPEN));
    EXPECT_TRUE(Overlay().ActiveSelf());
    EXPECT_TRUE(Highlighted(Espresso())) << "the tagged object moves onto the overlay at once";
    EXPECT_TRUE(Find("TutorialRoot/EspressoButtonBubble").ActiveSelf()) << "its bubble is shown beside it";
    EXPECT_FALSE(Highlighted(Serve())) << "the second step waits for the first tap";
    EXPECT_EQ(*Player().ShownTutorials(), std::vector<std::string>{"FirstGameOpen"})
        << "the tutorial is recorded as soon as it starts";
    EXPECT_EQ(Espresso().Transform().LocalScale(), (engine::Vector3{1.5f, 1.25f, 1.0f}))
        << "the highlighted object takes its former parent's local scale";
}

TEST_F(TutorialManagerTests, TheHighlightedCanvasSortsWithTheOverlayUntilTheTap)
{
    // A tagged object with a canvas that sorts on its own, as a producer's might.
    auto& canvas = Espresso().AddComponent<engine::ui::Canvas>();
    Espresso().AddComponent<engine::ui::GraphicRaycaster>();
    // Starts as true so that a flag put back can be told from one that was never restored.
    canvas.SetOverrideSorting(true);
    // The second step keeps the tutorial running after the tap, so the flag must be restored when
    // its own step ends and not only when the tutorial does.
    SetItems({{"UnlockCake", 0, {Tagged("Espresso"), Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CAKE));
    EXPECT_FALSE(canvas.OverrideSorting()) << "switched off while the object is highlighted";
    Tap(Espresso());
    // A step's signal name is the tutorial ID followed by the step's index. This stops the test if
    // the tap never reached the button, as the next check would then say nothing about a normal
    // tap.
    ASSERT_EQ(Log.TutorialSteps, std::vector<std::string>{"UnlockCake_0"}) << "the tap completed the step";
    EXPECT_TRUE(canvas.OverrideSorting()) << "switched back after a normal tap";
}

TEST_F(TutorialManagerTests, TappingTheHighlightedButtonsRunsTheStepsInOrder)
{
    // Step indexes are 0 for Espresso, 1 for the untagged step and 2 for Serve.
    SetItems({{"AssemblingCoffeeIntro", 0, {Tagged("Espresso"), TutorialStep{}, Tagged("Serve")}}});
    engine::Transform* counter = Espresso().Transform().Parent();
    const engine::Vector3 espressoAt = Espresso().Transform().Position();
    std::vector<std::string> order;
    auto& espresso = *Espresso().GetComponent<engine::ui::Button>();
    espresso.OnClick.AddListener([&] {
        // Notes where the button is at the moment of the click, which tells whether the step had
        // already ended by then.
        order.push_back(Highlighted(Espresso()) ? "own action while highlighted"
                                                : "own action after the step");
    });
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::ASSEMBLING_COFFEE_INTRO));

    // This button belongs to no step, so a tap on it must not advance the tutorial.
    Tap(Find("Counter/MilkButton"));
    EXPECT_TRUE(Log.TutorialSteps.empty()) << "the dimmed backdrop takes taps beside the highlighted button";

    Tap(Espresso());
    EXPECT_EQ(order, std::vector<std::string>{"own action while highlighted"})
        << "the button's own action runs first, then the step ends inside the same tap";
    EXPECT_EQ(Espresso().Transform().Parent(), counter) << "the object returns to its former parent";
    EXPECT_EQ(Espresso().Transform().Position(), espressoAt) << "at the place it had";
    // The extra argument lets the lookup return the bubble although it is inactive. The path also
    // shows that the bubble is back under the counter.
    EXPECT_FALSE(Find("Counter/EspressoButtonBubble", true).ActiveSelf()) << "its bubble is hidden again";
    EXPECT_TRUE(Highlighted(Serve())) << "the untagged step 1 is skipped";

    Tap(Serve());
    // The skipped step sends no signal but still uses up its index, so Serve reports 2 and not 1.
    EXPECT_EQ(Log.TutorialSteps,
              (std::vector<std::string>{"AssemblingCoffeeIntro_0", "AssemblingCoffeeIntro_2"}));
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true});
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(TutorialManagerTests, AMissingTagEndsTheTutorialAsIfItHadFinished)
{
    // The unknown tag sits between two good ones, so the failure comes in the middle of a running
    // tutorial, when the first tap moves it on.
    SetItems({{"UnlockCake", 0, {Tagged("Espresso"), Tagged("NoSuchTag"), Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CAKE));
    // Begins after the start, so the error found below must come from the tap.
    engine::LogCapture log;
    Tap(Espresso());

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchTag")) << "the missing tag is reported";
    EXPECT_FALSE(Overlay().ActiveSelf()) << "the overlay is hidden";
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true})
        << "the end signal is fired, so a waiting level starts";
    EXPECT_EQ(Log.TutorialSteps, std::vector<std::string>{"UnlockCake_0"});
    EXPECT_FALSE(Highlighted(Serve())) << "the steps after the failure do not run";
    EXPECT_TRUE(Player().IsTutorialShown(TutorialManager::UNLOCK_CAKE)) << "it stays recorded as shown";
}

TEST_F(TutorialManagerTests, AFailedStepPutsBackWhatItHadChanged)
{
    // A tagged object without a parent: its canvas's sorting is switched off before the missing
    // parent is noticed, and must be switched on again.
    engine::GameObject& orphan = engine::GameObject::Create("Orphan");
    auto& canvas = orphan.AddComponent<engine::ui::Canvas>();
    canvas.SetOverrideSorting(true);
    auto& tag = orphan.AddComponent<Core::Game::Play::Tutorial::TutorialObjectTag>();
    tag.TagID = "Orphan";
    tag.Button = &orphan.AddComponent<engine::ui::Button>();
    SetItems({{"UnlockCake", 0, {Tagged("Orphan")}}});

    engine::LogCapture log;
    // The answer is true even though the only step fails. No frame is run before the checks, so
    // the error, the clean-up and the end signal all happen inside this call.
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CAKE));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no parent"));
    EXPECT_TRUE(canvas.OverrideSorting()) << "the canvas's sorting flag is put back";
    EXPECT_EQ(orphan.Transform().Parent(), nullptr);
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true});
}

TEST_F(TutorialManagerTests, ASecondDueTutorialWaitsForTheFirstToEnd)
{
    // Both items match level index 0, so the second is held back only by the first one still
    // running.
    SetItems(
        {{"FirstGameOpen", 0, {Tagged("Espresso")}}, {"LocationUpgrade_Home_HomeHUD", 0, {Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::FIRST_GAME_OPEN));
    EXPECT_TRUE(Tutorials().TryShowTutorial(TutorialManager::LOCATION_UPGRADE_HOME_HOMEHUD))
        << "the second answers true at once";
    EXPECT_TRUE(Player().IsTutorialShown(TutorialManager::LOCATION_UPGRADE_HOME_HOMEHUD))
        << "and is recorded at once";
    EXPECT_FALSE(Highlighted(Serve())) << "but waits while the first runs";

    // This tap both ends the first tutorial and starts the waiting one. Nothing has to call
    // TryShowTutorial again for the second.
    Tap(Espresso());
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true}) << "the first ended";
    EXPECT_TRUE(Overlay().ActiveSelf()) << "the second shows the overlay again";
    EXPECT_TRUE(Highlighted(Serve()));
    EXPECT_FALSE(Highlighted(Espresso())) << "the first's object is back under its own parent";

    Tap(Serve());
    EXPECT_EQ(Log.TutorialSteps,
              (std::vector<std::string>{"FirstGameOpen_0", "LocationUpgrade_Home_HomeHUD_0"}));
    // Each tutorial sends its own end signal, so a queue of two gives two.
    EXPECT_EQ(Log.ExecutionStates, (std::vector<bool>{true, true}));
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(TutorialManagerTests, ATaggedObjectDestroyedDuringItsStepEndsTheTutorialLikeAMissingTag)
{
    // The tag's button lives on its bubble, so the button outlives the tagged object.
    engine::Transform& counter = Find("Counter").Transform();
    engine::GameObject& sign = engine::GameObject::Create("Sign");
    sign.AddComponent<engine::ui::RectTransform>();
    sign.Transform().SetParent(&counter, false);
    engine::GameObject& bubble = engine::GameObject::Create("SignBubble");
    // The bubble needs an area of its own, because the test taps its centre.
    bubble.AddComponent<engine::ui::RectTransform>().SetSizeDelta({200.0f, 100.0f});
    bubble.Transform().SetParent(&counter, false);
    bubble.AddComponent<engine::ui::Image>();
    auto& tag = sign.AddComponent<Core::Game::Play::Tutorial::TutorialObjectTag>();
    tag.TagID = "Sign";
    tag.Button = &bubble.AddComponent<engine::ui::Button>();
    tag.TutorialBubble = &bubble;
    // Hidden to begin with, so the bubble being active later proves the step showed it, and
    // inactive at the end proves the step hid it again.
    bubble.SetActive(false);
    SetItems({{"UnlockCake", 0, {Tagged("Sign"), Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CAKE));
    ASSERT_TRUE(bubble.ActiveSelf());

    // Destruction takes effect with the frame that follows. The step goes on waiting, because the
    // button it listens to is still alive on the bubble, and the loss is noticed only at the tap.
    engine::Object::Destroy(&sign);
    Frame();
    engine::LogCapture log;
    Tap(bubble);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Sign' was destroyed")) << "the gone tag is reported";
    EXPECT_EQ(bubble.Transform().Parent(), &counter) << "what is left of the step is put back";
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_FALSE(Overlay().ActiveSelf()) << "the overlay is hidden";
    EXPECT_EQ(Log.ExecutionStates, std::vector<bool>{true}) << "the end signal is fired";
    EXPECT_TRUE(Log.TutorialSteps.empty()) << "the step was not completed";
    EXPECT_FALSE(Highlighted(Serve())) << "the steps after it do not run";
}

// Here the button goes together with the tagged object, so no tap can end the step. Unlike a
// missing tag, this ending logs no error and sends no end signal.
TEST_F(TutorialManagerTests, ADestroyedButtonStopsTheTutorialQuietly)
{
    SetItems({{"UnlockCake", 0, {Tagged("Espresso"), Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CAKE));
    engine::LogCapture log;
    engine::Object::Destroy(&Espresso());
    Frame();
    Frame();
    EXPECT_TRUE(log.Entries().empty()) << "nothing is logged";
    EXPECT_TRUE(Log.TutorialSteps.empty());
    EXPECT_TRUE(Log.ExecutionStates.empty()) << "no signals";

    // A different tutorial is needed here, since UnlockCake was recorded as shown when it started
    // and would now be refused.
    SetItems({{"UnlockCake", 0, {Tagged("Espresso")}}, {"UnlockCroissant", 0, {Tagged("Serve")}}});
    ASSERT_TRUE(Tutorials().TryShowTutorial(TutorialManager::UNLOCK_CROISSANT));
    EXPECT_TRUE(Highlighted(Serve())) << "a later tutorial does not wait for the stopped one";
}

} // namespace
