/*
 * Checks a container view that watches how many ingredients its entity's list holds and turns
 * changes into requests on that entity: an icon for a new ingredient, a report when the content is
 * emptied. A tap offers the content as a dish, and quick taps empty it after a quiet time. The
 * tests change the list directly and call Step, which runs a frame and then lets Take count the
 * requests and remove them, as the systems would. Seen adds up what was taken, so Entity has to be
 * set before the first Take.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientsContainerViewBehaviour.h"

#include "engine/ui/Button.h"
#include "tests/game/Core/Game/Play/ECS/Behaviours/PlayViewsFixture.h"

#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::ECS::Behaviours::Views::IngredientsContainerViewBehaviour;

// The requests the container makes on its entity, as the systems see them in the frame's tick.
struct Requests
{
    // One entry per request, each a copy of the requested list, so later changes to the content do
    // not alter it.
    std::vector<std::vector<IngredientType>> Icons;
    // Includes the report made at injection, which is why some tests compare with an earlier
    // count.
    int Cleared = 0;
    int Dishes = 0;
};

class IngredientsContainerViewTests : public cafe::test::PlayViewsFixture
{
protected:
    IngredientsContainerViewBehaviour& PlaceContainer()
    {
        auto& view = Place<IngredientsContainerViewBehaviour>("Play/Views/IngredientsContainer");
        Entity = view.Entity();
        // Uses up the cleared report made at injection, so a container placed with a fresh Seen is
        // handed out with Cleared at 1.
        Take();
        return view;
    }

    // Collects and removes the one-frame requests, as the systems and the cleanup step do.
    void Take()
    {
        if (Entity->hasPlayECSSpawnIngredientViews())
        {
            const auto& request = Entity->playECSSpawnIngredientViews();
            Seen.Icons.push_back(*request.Ingredients);
            EXPECT_EQ(request.Root.Get(), &Icons().Transform()) << "icons go under the icon root";
            Entity->RemovePlayECSSpawnIngredientViews();
        }
        if (Entity->hasPlayECSClearedContainer())
        {
            EXPECT_EQ(Entity->playECSClearedContainer().Container, &Entity->playECSIngredientContainerView())
                << "the container names its own content component";
            ++Seen.Cleared;
            Entity->RemovePlayECSClearedContainer();
        }
        if (Entity->hasPlayECSDishesAssembledDish())
        {
            ++Seen.Dishes;
            Entity->RemovePlayECSDishesAssembledDish();
        }
    }

    // Tests that want to look at a request on the entity have to do so before the next Step,
    // because Take removes it.
    void Step(float dt = 1.0f / 60.0f)
    {
        Frame(dt);
        Take();
    }

    // Gives the live list that the view watches. Pushing to it is how a test stores an ingredient,
    // and the view notices on a later frame.
    [[nodiscard]] std::vector<IngredientType>& Content() const
    {
        return *Entity->playECSIngredientContainerView().Ingredients;
    }
    [[nodiscard]] engine::GameObject& Icons() const
    {
        return Child(Entity->playECSIngredientContainerView().View->GameObject(), "Icons");
    }

    void Tap() const
    {
        Entity->playECSIngredientContainerView()
            .View->GameObject()
            .GetComponent<engine::ui::Button>()
            ->Press();
    }

    GameEntity* Entity = nullptr;
    Requests Seen;
};

TEST_F(IngredientsContainerViewTests, InjectionEmptiesTheIconRootAndReportsOneClearedContainer)
{
    // Placed directly, because PlaceContainer would take the report before it could be checked.
    auto& view = Place<IngredientsContainerViewBehaviour>("Play/Views/IngredientsContainer");
    Entity = view.Entity();
    ASSERT_NE(Entity, nullptr);
    EXPECT_TRUE(Entity->hasPlayECSClearedContainer()) << "already before the view wakes";
    Take();
    EXPECT_EQ(Seen.Cleared, 1);
    EXPECT_TRUE(Seen.Icons.empty());
    EXPECT_TRUE(Content().empty());
    for (int i = 0; i < 3; ++i)
    {
        Step();
    }
    EXPECT_EQ(Seen.Cleared, 1) << "an unchanged empty content is not reported again";
}

TEST_F(IngredientsContainerViewTests, EachSeenChangeOfTheCountAsksForTheNewestIngredientsIcon)
{
    PlaceContainer();
    Content().push_back(IngredientType::Cup);
    Step();
    Content().push_back(IngredientType::Espresso);
    Step();
    // A second step with no change in between must not ask for the Espresso icon again.
    Step();
    const std::vector<std::vector<IngredientType>> expected{{IngredientType::Cup},
                                                            {IngredientType::Espresso}};
    EXPECT_EQ(Seen.Icons, expected);
}

TEST_F(IngredientsContainerViewTests, ChangesThatKeepTheCountBetweenTwoChecksAreNotSeen)
{
    PlaceContainer();
    Content().push_back(IngredientType::Cup);
    Step();
    // Swaps the ingredient in place: the count stays at 1, so no request for the cake follows.
    Content()[0] = IngredientType::Cake;
    Step();
    EXPECT_EQ(Seen.Icons.size(), 1u) << "only the count is watched";
}

TEST_F(IngredientsContainerViewTests, EmptyingDestroysTheIconsAndReportsTheClearedContainer)
{
    PlaceContainer();
    // Puts two objects under the icon root by hand, so that the emptying has something to destroy.
    for (int i = 0; i < 2; ++i)
    {
        engine::GameObject::Create("Icon", &Icons().Transform());
    }
    Content() = {IngredientType::Cup, IngredientType::Espresso};
    Step();
    Content().clear();
    Step();
    EXPECT_EQ(Seen.Cleared, 2) << "one at injection, one for the emptying";
    // One more frame, because destroyed objects go only at the end of a frame.
    Step();
    EXPECT_EQ(Icons().Children().size(), 0u) << "the icons are gone at the end of the frame";
}

TEST_F(IngredientsContainerViewTests, TapOffersTheLiveContentAsADishAndAnEmptyTapDoesNothing)
{
    PlaceContainer();
    Tap();
    EXPECT_FALSE(Entity->hasPlayECSDishesAssembledDish()) << "an empty container offers nothing";
    Content() = {IngredientType::Cup, IngredientType::Espresso};
    Step();
    Tap();
    ASSERT_TRUE(Entity->hasPlayECSDishesAssembledDish());
    const auto& dish = *Entity->playECSDishesAssembledDish().OrderDataItem;
    EXPECT_EQ(dish.Ingredients, Entity->playECSIngredientContainerView().Ingredients)
        << "the live list, not a copy";
    EXPECT_EQ(dish.RewardAmount, 0);
    // Take has not run since the last tap, so the first dish is still on the entity.
    EXPECT_NO_THROW(Tap()) << "a second tap before the cleanup is ignored";
}

// Taps at the given gaps (seconds of game time, 1/120 s frames), then enough quiet time for any
// group to be released.
struct DoubleTapCase
{
    const char* Name;
    // Waits between one tap and the next, so two gaps make three taps.
    std::vector<float> Gaps;
    bool Empties;
};

void PrintTo(const DoubleTapCase& taps, std::ostream* out) { *out << taps.Name; }

class IngredientsContainerDoubleTapTests : public IngredientsContainerViewTests,
                                           public ::testing::WithParamInterface<DoubleTapCase>
{
};

TEST_P(IngredientsContainerDoubleTapTests, QuickTapsEmptyTheContentOnceAfterTheQuietTime)
{
    const float dt = 1.0f / 120.0f;
    PlaceContainer();
    Content() = {IngredientType::Cup, IngredientType::Espresso};
    Step(dt);
    // Counting from here leaves out the report made at injection.
    const int clearedBefore = Seen.Cleared;
    Tap();
    for (const float gap : GetParam().Gaps)
    {
        // Taking half a frame off the limit keeps rounding in the summed time from adding a frame:
        // a gap of 0.15 s gives 18 frames of 1/120 s.
        for (float t = 0.0f; t < gap - dt / 2; t += dt)
        {
            Step(dt);
        }
        Tap();
    }
    // Less than the quiet time after the last tap nothing has happened yet.
    for (float t = 0.0f; t < 0.15f; t += dt)
    {
        Step(dt);
    }
    EXPECT_EQ(Content().size(), 2u) << "the group is released only after 200 ms of quiet";
    // Together with the loop above this makes about 0.45 s since the last tap, well past the 200
    // ms.
    for (float t = 0.0f; t < 0.3f; t += dt)
    {
        Step(dt);
    }
    EXPECT_EQ(Content().empty(), GetParam().Empties);
    EXPECT_EQ(Seen.Cleared - clearedBefore, GetParam().Empties ? 1 : 0);
}

// The quiet time counts from the latest tap. Gaps of 150 ms or 100 ms keep the taps in one group,
// which empties the content once even with three taps. A gap of 300 ms releases the first tap
// alone, so neither group is a double tap.
INSTANTIATE_TEST_SUITE_P(Gaps, IngredientsContainerDoubleTapTests,
                         ::testing::Values(DoubleTapCase{"TwoTaps150msApart", {0.15f}, true},
                                           DoubleTapCase{"TwoTaps300msApart", {0.3f}, false},
                                           DoubleTapCase{"ThreeQuickTaps", {0.1f, 0.1f}, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(IngredientsContainerViewTests, DoubleTapOnAnEmptyContainerChangesNothing)
{
    PlaceContainer();
    Tap();
    Step();
    Tap();
    // 30 frames of 1/60 s are 0.5 s, so the group of two taps has been released by the time of the
    // checks.
    for (int i = 0; i < 30; ++i)
    {
        Step();
    }
    EXPECT_EQ(Seen.Cleared, 1) << "only the one at injection";
    EXPECT_EQ(Seen.Dishes, 0);
}

TEST_F(IngredientsContainerViewTests, AnIngredientStoredInTheFrameOfTheResetIsSeenBeforeTheEmptying)
{
    // The systems store in the frame's tick, after the watch's check; the double tap's group is
    // released later in the same frame. Whichever frame the store falls in, the watch sees the
    // ingredient arrive and then the content emptied.
    for (int frame = 0; frame < 20; ++frame)
    {
        // The 200 ms of quiet are 12 frames of 1/60 s, so the 20 rounds store the cup before,
        // around and after the release.
        SCOPED_TRACE("cup stored " + std::to_string(frame) + " frames after the second tap");
        // All rounds share one fixture, so the totals start again here, and PlaceContainer points
        // Entity at a new container.
        Seen = {};
        PlaceContainer();
        const int clearedAtStart = Seen.Cleared;
        Tap();
        Step();
        Tap();
        for (int i = 0; i < frame; ++i)
        {
            Step();
        }
        // The hook stores the cup during the tick, where the systems would. It is removed after
        // one frame, or every later frame would add another cup.
        const auto store = Game.Runtime().AddHook(engine::FramePhase::Tick,
                                                  [this] { Content().push_back(IngredientType::Cup); });
        Frame();
        Game.Runtime().RemoveHook(store);
        Take();
        for (int i = 0; i < 20; ++i)
        {
            Step();
        }
        // A request withdrawn by the emptying in the same frame reaches the systems with an empty list.
        EXPECT_EQ(Seen.Icons.size(), 1u) << "one icon request for the cup";
        // Both endings are right: a cup stored before the release is emptied away, one stored
        // after it stays.
        EXPECT_EQ(Seen.Cleared - clearedAtStart, Content().empty() ? 1 : 0)
            << "an emptied container is reported once, a container still holding its cup not at all";
        // The old container is switched off and not destroyed, so that it stays out of the
        // following rounds.
        Entity->playECSIngredientContainerView().View->GameObject().SetActive(false);
    }
}

} // namespace
