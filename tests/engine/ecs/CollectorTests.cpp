/*
 * Sets a collector on a group of a real test world and moves entities in and out of that group by
 * changing their components. The collector gathers and holds the entities that enter, so the tests
 * read its count or list together with retain counts, and a leaked hold shows up as well as a
 * missing entry. Each test builds its collector before the component changes that it is meant to
 * notice.
 */
#include "engine/ecs/Collector.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "tests/engine/ecs/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::ecs::Collector;
using engine::ecs::Entity;
using engine::ecs::Matcher;
using namespace ecstest;

TEST(CollectorTests, CollectsEachEnteringEntityOnceInOrderAndHoldsIt)
{
    TestContext context;
    Collector collector(context.GetGroup(Matcher::AllOf({POSITION})));
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    b.AddPosition(0, 0);
    a.AddPosition(0, 0);
    // Leaving does not take a out of the collection, and its second entry adds neither a second
    // listing nor a second hold.
    a.RemovePosition();
    a.AddPosition(1, 1);

    EXPECT_EQ(collector.CollectedEntities(), (std::vector<Entity*>{&b, &a}))
        << "once each, in order of entering";
    EXPECT_TRUE(a.IsHeldBy(&collector));
    EXPECT_EQ(a.RetainCount(), 1);

    collector.ClearCollectedEntities();
    EXPECT_EQ(collector.Count(), 0);
    EXPECT_EQ(a.RetainCount(), 0) << "clearing lets go of the entities";
}

TEST(CollectorTests, OnlyEnteringTheGroupCounts)
{
    TestContext context;
    Collector collector(context.GetGroup(Matcher::AnyOf({POSITION, SPEED})));
    TestEntity& entity = context.CreateEntity();
    entity.AddPosition(0, 0);
    collector.ClearCollectedEntities();

    // Position already satisfies this AnyOf group. Speed, the new position and the loss of
    // Position each leave the entity a member through the component that remains.
    entity.AddSpeed(1.0f);
    entity.ReplacePosition(2, 2);
    entity.RemovePosition();
    EXPECT_EQ(collector.Count(), 0) << "an entity already in the group does not enter it again";

    entity.RemoveSpeed();
    entity.AddSpeed(2.0f);
    EXPECT_EQ(collector.Count(), 1) << "leaving and entering again is collected";
}

TEST(CollectorTests, DeactivatedCollectorLetsGoAndCollectsNothingUntilActivated)
{
    TestContext context;
    Collector collector(context.GetGroup(Matcher::AllOf({LABEL})));
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("a");

    collector.Deactivate();
    EXPECT_EQ(entity.RetainCount(), 0);
    entity.RemoveLabel();
    entity.AddLabel("b");
    EXPECT_EQ(collector.Count(), 0);

    collector.Activate();
    // The label added during the inactive spell is still there, so it has to go first: a second
    // add would throw, and only a fresh entry is collected.
    entity.RemoveLabel();
    entity.AddLabel("c");
    EXPECT_EQ(collector.Count(), 1);
}

TEST(CollectorTests, ADestroyedCollectedEntityStaysHeldUntilTheCollectorIsCleared)
{
    TestContext context;
    Collector collector(context.GetGroup(Matcher::AllOf({LABEL})));
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("a");
    entity.Destroy();
    EXPECT_EQ(context.RetainedEntitiesCount(), 1);
    collector.ClearCollectedEntities();
    EXPECT_EQ(context.RetainedEntitiesCount(), 0);
    EXPECT_EQ(context.ReusableEntitiesCount(), 1);
}

} // namespace
