/*
 * Checks that GameMatcher hands out one cached matcher per component, and that a context finds its
 * groups by what a matcher selects, so equal matchers built separately share a group.
 */
#include "game/Sources/Generated/Game/GameContext.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include "engine/ecs/Group.h"

#include <gtest/gtest.h>

namespace
{

TEST(GameMatcherTests, ACachedMatcherIsTheSameObjectOnEveryRead)
{
    const engine::ecs::Matcher& first = GameMatcher::PlayECSIngredient();
    EXPECT_EQ(&GameMatcher::PlayECSIngredient(), &first);
    EXPECT_EQ(first.AllOfIndices(), (std::vector<int>{GameComponentsLookup::PlayECSIngredient}));
    EXPECT_EQ(first.ToString(), "AllOf(PlayECSIngredient)") << "a cached matcher describes itself by name";
}

TEST(GameMatcherTests, EveryWorldGivesOneGroupPerMatcher)
{
    GameContext context;
    EXPECT_EQ(&context.GetGroup(GameMatcher::PlayECSGuestOrder()),
              &context.GetGroup(GameMatcher::PlayECSGuestOrder()));
    const auto seating =
        GameMatcher::AnyOf({GameMatcher::PlayECSGuestOrder(), GameMatcher::PlayECSServedGuest()});
    EXPECT_EQ(seating.ToString(), "AnyOf(PlayECSGuestOrder, PlayECSServedGuest)");
    // The second matcher is built from indices, in the opposite order to the first, so neither the
    // way of building nor the order may affect which group is found.
    EXPECT_EQ(&context.GetGroup(seating),
              &context.GetGroup(GameMatcher::AnyOf(
                  {GameComponentsLookup::PlayECSServedGuest, GameComponentsLookup::PlayECSGuestOrder})));

    GameEntity& guest = context.CreateEntity();
    // A null order still counts: membership depends on the component being present, not on its
    // value. With one of two components, AnyOf matches and AllOf does not.
    guest.AddPlayECSGuestOrder(nullptr);
    EXPECT_TRUE(context.GetGroup(seating).ContainsEntity(guest));
    EXPECT_FALSE(context
                     .GetGroup(GameMatcher::AllOf(
                         {GameMatcher::PlayECSGuestOrder(), GameMatcher::PlayECSServedGuest()}))
                     .ContainsEntity(guest));
}

} // namespace
