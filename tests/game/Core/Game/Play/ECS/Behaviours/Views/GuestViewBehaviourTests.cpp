/*
 * Spawns guest views from their templates and checks what the player would see and what the
 * guest's entity carries. Spawn puts the object under the canvas and calls Initialize, which makes
 * the entity; the tests then add and remove components on that entity, and the view answers at
 * once, with no frame in between. Results are read from the scene: the bubble's active flag, the
 * character's scale, the sorting order and the animator's state. The last two tests work on
 * authored data: one takes every template in the catalog through its looks, the other gives the
 * loader a changed JSON file.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "tests/game/Core/Game/Play/ECS/Behaviours/PlayViewsFixture.h"

#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Configs::OrderDataItem;
using Core::Game::Play::ECS::Behaviours::Views::GuestState;
using Core::Game::Play::ECS::Behaviours::Views::GuestViewBehaviour;

// The readers find children by path, so a template must keep the names SpeechBubble, Character and
// Character/Picture for these tests to reach them.
class GuestViewTests : public cafe::test::PlayViewsFixture
{
protected:
    // As the spawning system does: the template's instance, then Initialize with the world.
    GuestViewBehaviour& Spawn(const std::string& address = "Play/Guests/Guest01")
    {
        engine::GameObject& object =
            engine::assets::AssetLoader::Instantiate(engine::assets::AssetReference{address}, Canvas);
        auto* view = object.GetComponent<GuestViewBehaviour>();
        // Names the address in the failure; without this check a null view would be dereferenced
        // just below.
        if (view == nullptr)
        {
            throw std::logic_error(address + " has no GuestViewBehaviour on its root");
        }
        // Must run before anything reads Entity(), because the guest's entity is made in this
        // world here.
        view->Initialize(*World);
        return *view;
    }

    static bool BubbleShown(const GuestViewBehaviour& view)
    {
        return Child(view.GameObject(), "SpeechBubble").ActiveSelf();
    }
    static engine::Vector3 CharacterScale(const GuestViewBehaviour& view)
    {
        return Child(view.GameObject(), "Character").Transform().LocalScale();
    }
    static int SortingOrder(const GuestViewBehaviour& view)
    {
        return view.GameObject().GetComponent<engine::ui::Canvas>()->SortingOrder();
    }
    static const engine::ui::Animator& Animator(const GuestViewBehaviour& view)
    {
        return *Child(view.GameObject(), "Character/Picture").GetComponent<engine::ui::Animator>();
    }

    // As the movement systems do: a walk starts, and ends some frames later.
    static void Walk(GuestViewBehaviour& view, int direction)
    {
        // The look is chosen when the component is added, and removing it leaves the look as it
        // is, so callers check the state after the whole walk. The removal also leaves the entity
        // ready for a second walk.
        view.Entity()->AddPlayECSHorizontalMoving(direction, 1.0f, nullptr);
        view.Entity()->RemovePlayECSHorizontalMoving();
    }
    static std::shared_ptr<OrderDataItem> Order(std::vector<IngredientType> ingredients)
    {
        // The list is filled through the order's pointer, which relies on a new OrderDataItem
        // already owning a list.
        auto order = std::make_shared<OrderDataItem>();
        *order->Ingredients = std::move(ingredients);
        return order;
    }
};

// The components are there from the start even though the seat and the order are still null, and
// the movable component points to the view's own transform.
TEST_F(GuestViewTests, InitializeMakesTheGuestsEntityAndHidesTheBubble)
{
    auto& view = Spawn();
    GameEntity* entity = view.Entity();
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->hasPlayECSGuestView());
    EXPECT_EQ(entity->playECSGuestView().View.Get(), &view);
    EXPECT_EQ(entity->playECSGuestView().Seat, nullptr);
    ASSERT_TRUE(entity->hasPlayECSGuestOrder());
    EXPECT_EQ(entity->playECSGuestOrder().Order, nullptr);
    ASSERT_TRUE(entity->hasPlayECSHorizontalMovable());
    EXPECT_EQ(entity->playECSHorizontalMovable().Transform.Get(), &view.Transform());
    EXPECT_GT(entity->playECSHorizontalMovable().Speed, 0.0f);
    EXPECT_FALSE(BubbleShown(view));
    EXPECT_EQ(&view.ViewObject(), &view.GameObject());
    Frame();
    EXPECT_EQ(Animator(view).CurrentState(), "Idle") << "the components of Initialize reach no handler";
}

// One walk direction with the look it must give; Name also becomes the last part of the test's
// name.
struct WalkCase
{
    const char* Name;
    int Direction;
    GuestState Look;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.Name; }

class GuestWalkTests : public GuestViewTests, public ::testing::WithParamInterface<WalkCase>
{
};

// The sign of the direction decides: 1 gives scale x 1 and sorting order 5, while 0 and -1 give
// scale x -1 and sorting order 6.
TEST_P(GuestWalkTests, TheWalksDirectionGivesTheLook)
{
    auto& view = Spawn();
    Walk(view, GetParam().Direction);
    EXPECT_EQ(view.State(), GetParam().Look);
    const bool out = GetParam().Look == GuestState::WalkOut;
    EXPECT_FLOAT_EQ(CharacterScale(view).x, out ? -1.0f : 1.0f) << "only a leaving guest is mirrored";
    EXPECT_FLOAT_EQ(CharacterScale(view).y, 1.0f);
    EXPECT_EQ(SortingOrder(view), out ? 6 : 5);
    EXPECT_FALSE(BubbleShown(view));
    // The exact animation is not compared, only that the animator knows it, because a template
    // gives a list of states for a look.
    EXPECT_TRUE(Animator(view).HasState(Animator(view).CurrentState()));
}

// A seat at the spawn point's x, or to its left, is walked to with the walk-out look.
INSTANTIATE_TEST_SUITE_P(Directions, GuestWalkTests,
                         ::testing::Values(WalkCase{"Right", 1, GuestState::WalkIn},
                                           WalkCase{"Zero", 0, GuestState::WalkOut},
                                           WalkCase{"Left", -1, GuestState::WalkOut}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GuestViewTests, TheBubbleShowsOnlyOnceOrderedWithIconsInListOrderRepeatsIncluded)
{
    auto& view = Spawn();
    Walk(view, 1);
    EXPECT_FALSE(BubbleShown(view)) << "hidden while walking in";
    const auto order = Order({IngredientType::Cup, IngredientType::Espresso, IngredientType::Cup});
    view.Entity()->AddPlayECSOrderedGuest(order);
    EXPECT_EQ(view.State(), GuestState::Ordered);
    EXPECT_TRUE(BubbleShown(view));
    ASSERT_TRUE(view.Entity()->hasPlayECSSpawnIngredientViews());
    const auto& request = view.Entity()->playECSSpawnIngredientViews();
    // Compares the pointers, so the request has to share the order's list. The check after it
    // compares the values: both cups must be there, one on each side of the espresso.
    EXPECT_EQ(request.Ingredients, order->Ingredients) << "the order's own list";
    EXPECT_EQ(*request.Ingredients, (std::vector<IngredientType>{
                                        IngredientType::Cup, IngredientType::Espresso, IngredientType::Cup}));
    ASSERT_NE(request.Root.Get(), nullptr);
    EXPECT_TRUE(request.Root->IsChildOf(view.Transform())) << "the icons end with the guest";
    EXPECT_TRUE(request.Root->IsChildOf(Child(view.GameObject(), "SpeechBubble").Transform()));
}

TEST_F(GuestViewTests, WalkingOutHidesTheBubbleMirrorsAndDrawsAboveTheOthers)
{
    auto& view = Spawn();
    Walk(view, 1);
    // Opens the bubble first, so that finding it hidden after the second walk shows that leaving
    // closes it.
    view.Entity()->AddPlayECSOrderedGuest(Order({IngredientType::Croissant}));
    Walk(view, -1);
    EXPECT_FALSE(BubbleShown(view));
    EXPECT_FLOAT_EQ(CharacterScale(view).x, -1.0f);
    EXPECT_EQ(SortingOrder(view), 6);
    // Gives the animator many frames in which to write the character's scale; the mirroring has to
    // survive them all.
    for (int i = 0; i < 120; ++i)
    {
        Frame();
    }
    EXPECT_FLOAT_EQ(CharacterScale(view).x, -1.0f) << "no animation undoes the mirroring";
}

TEST_F(GuestViewTests, OtherComponentsLeaveTheLookAlone)
{
    auto& view = Spawn();
    view.Entity()->AddPlayECSArrivedGuest(&view);
    view.Entity()->AddPlayECSServedGuest(view.Entity());
    // No walk has been made, so WalkIn is also the state that a new view reports.
    EXPECT_EQ(view.State(), GuestState::WalkIn);
    EXPECT_FALSE(BubbleShown(view));
    EXPECT_FLOAT_EQ(CharacterScale(view).x, 1.0f);
}

TEST_F(GuestViewTests, DestroyViewRemovesTheObjectAtTheEndOfTheFrameAndLeavesTheEntity)
{
    auto& view = Spawn();
    GameEntity* entity = view.Entity();
    // The reference must not be used once the object is gone; the handle can still be asked
    // whether its object exists.
    engine::Handle<GuestViewBehaviour> handle(&view);
    view.DestroyView();
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(entity->IsEnabled()) << "the guest logic destroys the entity itself";
    EXPECT_NO_THROW(entity->AddPlayECSHorizontalMoving(-1, 1.0f, nullptr))
        << "the gone view no longer listens";
    // The entity outlives its view, so the test ends it here.
    entity->Destroy();
}

// Every authored guest view template walks in, orders and walks out: its three animation lists
// name states of its animator, its speed is above 0 and its icon root lies inside its bubble.
TEST_F(GuestViewTests, EveryAuthoredGuestTemplateTakesAllThreeLooks)
{
    int templates = 0;
    for (const auto& [address, file] : engine::assets::AssetCatalog::Current().Addresses())
    {
        // With start position 0, rfind can match only at the front, so this keeps the addresses
        // that begin with Play/Guests/.
        if (address.rfind("Play/Guests/", 0) != 0)
        {
            continue;
        }
        ++templates;
        SCOPED_TRACE(address);
        // Different seeds let different entries of the animation lists have their turn, and fixed
        // seeds make a failure come back on the next run.
        for (std::uint32_t seed = 1; seed <= 8; ++seed)
        {
            engine::Random::InitState(seed);
            auto& view = Spawn(address);
            EXPECT_GT(view.Entity()->playECSHorizontalMovable().Speed, 0.0f);
            EXPECT_FALSE(BubbleShown(view));
            Walk(view, 1);
            EXPECT_TRUE(Animator(view).HasState(Animator(view).CurrentState())) << "walk-in";
            // The icon request read below is put on the entity by this call, so a throw has to end
            // the test here.
            ASSERT_NO_THROW(view.Entity()->AddPlayECSOrderedGuest(Order({IngredientType::Cake})));
            EXPECT_TRUE(Animator(view).HasState(Animator(view).CurrentState())) << "waiting";
            EXPECT_TRUE(view.Entity()->playECSSpawnIngredientViews().Root->IsChildOf(
                Child(view.GameObject(), "SpeechBubble").Transform()));
            Walk(view, -1);
            EXPECT_TRUE(Animator(view).HasState(Animator(view).CurrentState())) << "walk-out";
            // Clears away this round's object, though not its entity, before the next seed spawns
            // another.
            view.DestroyView();
            Frame();
        }
    }
    EXPECT_GE(templates, 3) << "the levels need at least three guest view templates";
}

TEST_F(GuestViewTests, AGuestTemplateWhoseSpeedIsNotAbove0IsRefusedWhenRead)
{
    // A guest that cannot walk would hold its seat and order for ever, and the level would be
    // lost without a word.
    auto guest = nlohmann::json::parse(cafe::test::ReadFile(CAFE_SOURCE_ASSETS "/play/guests/Guest01.json"));
    auto& components = guest["objects"][0]["components"];
    // The position is searched for because the expected message contains it: for position 2 the
    // path is /objects/0/components/2/_movingSpeed.
    std::size_t index = 0;
    while (index < components.size() && components[index]["type"] != "GuestViewBehaviour")
    {
        ++index;
    }
    // A template without the component would leave index one past the last entry.
    ASSERT_LT(index, components.size());
    // 0 is the border value, since the speed must be above it; -260 stands for the negative ones.
    for (const float speed : {0.0f, -260.0f})
    {
        components[index]["_movingSpeed"] = speed;
        try
        {
            (void)engine::assets::ObjectTreeLoader::Build(guest, "Guest01.json", Canvas, false);
            // Reached only when Build returns, because a refusal jumps straight to the catch. An
            // exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "a speed of " << speed << " should be refused";
        }
        catch (const engine::assets::AssetError& error)
        {
            EXPECT_NE(std::string(error.what())
                          .find("Guest01.json: /objects/0/components/" + std::to_string(index) +
                                "/_movingSpeed: must be a number above 0"),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
