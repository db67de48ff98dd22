/*
 * Checks how a world creates, destroys, reuses and counts entities, and how it hands out groups. A
 * destroyed object counts as retained while somebody holds it and as reusable afterwards, and
 * CreateEntity draws on the reusable ones, so the tests compare object addresses as well as
 * counts. Other tests run DestroyAllEntities against listeners that create entities meanwhile, or
 * open a world with a component description that does not fit it, and expect an EcsError where the
 * world cannot comply.
 */
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "tests/engine/ecs/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using ecstest::TestContext;
using ecstest::TestEntity;
using engine::ecs::EcsError;
using engine::ecs::Matcher;

TEST(ContextTests, EntitiesAreNumberedInOrderOfCreationAndObjectsAreReused)
{
    TestContext context(10);
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    EXPECT_EQ(a.CreationIndex(), 10) << "numbering starts at the world's first creation index";
    EXPECT_EQ(b.CreationIndex(), 11);

    a.Destroy();
    EXPECT_EQ(context.Count(), 1);
    EXPECT_FALSE(context.HasEntity(a));
    // From here a and c name the same live object. Only the creation index tells its two lives
    // apart: 10 before, 12 now.
    TestEntity& c = context.CreateEntity();
    EXPECT_EQ(&c, &a) << "a destroyed entity object is reused";
    EXPECT_EQ(c.CreationIndex(), 12) << "the counter goes on";
    EXPECT_TRUE(context.HasEntity(c));
}

TEST(ContextTests, AHeldDestroyedEntityIsReusedOnlyAfterItsLastRelease)
{
    TestContext context;
    TestEntity& entity = context.CreateEntity();
    // The two integers serve as distinct holders through their addresses.
    int first = 0;
    int second = 0;
    entity.Retain(&first);
    entity.Retain(&second);
    entity.Destroy();
    EXPECT_EQ(context.RetainedEntitiesCount(), 1);
    // The new entity is a different object and stays alive, so after the last release the held
    // object is the only one that can be reused, as the final line expects.
    EXPECT_NE(&context.CreateEntity(), &entity) << "a held object must not be handed out again";

    entity.Release(&first);
    EXPECT_EQ(context.ReusableEntitiesCount(), 0);
    entity.Release(&second);
    EXPECT_EQ(context.RetainedEntitiesCount(), 0);
    EXPECT_EQ(&context.CreateEntity(), &entity);
}

TEST(ContextTests, DestroyingAllEntitiesReportsEveryEntityStillHeld)
{
    TestContext context;
    context.CreateEntity().AddPosition(1, 2);
    TestEntity& held = context.CreateEntity();
    int holder = 0;
    held.Retain(&holder);

    // FAIL returns from the test at once, so a call that does not throw ends here as a failure and
    // never reaches the checks below.
    try
    {
        context.DestroyAllEntities();
        FAIL() << "a held entity must be reported";
    }
    catch (const EcsError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("World 'Test'"), std::string::npos) << message;
        EXPECT_NE(message.find("still held: 1 (1 holder)"), std::string::npos) << message;
    }
    EXPECT_EQ(context.Count(), 0) << "every entity is destroyed before the report";
    // The call that threw has already done its destroying. Once this hold ends, the second call
    // finds nothing to report and both objects are reusable.
    held.Release(&holder);
    EXPECT_NO_THROW(context.DestroyAllEntities());
    EXPECT_EQ(context.ReusableEntitiesCount(), 2);
}

TEST(ContextTests, DestroyingAllEntitiesAlsoDestroysThoseListenersCreateMeanwhile)
{
    TestContext context;
    // Each removed position leaves a marker entity behind, which has a label of its own.
    auto leaveMarker = [&context](engine::ecs::Entity&, int index, engine::ecs::IComponent&) {
        if (index == ecstest::POSITION)
        {
            context.CreateEntity().AddLabel("marker");
        }
    };
    for (int i = 0; i < 3; ++i)
    {
        TestEntity& entity = context.CreateEntity();
        entity.AddPosition(i, i);
        entity.OnComponentRemoved.Add(leaveMarker);
    }
    // Three removed positions create three markers while the destruction is under way, so a single
    // pass over the entities present at the start would leave a count of 3. The markers carry no
    // listener, so the chain ends with them.
    context.DestroyAllEntities();
    EXPECT_EQ(context.Count(), 0) << "destroy-all ends with an empty world";
}

TEST(ContextTests, ListenersThatNeverLetTheWorldEmptyAreRefused)
{
    TestContext context;
    // Declared before it is assigned, so that the lambda can capture it by reference and hand
    // itself on to each entity it creates.
    std::function<void(engine::ecs::Entity&, int, engine::ecs::IComponent&)> replace;
    // Each destroyed entity leaves a successor with the same listener, so the world is never empty
    // after a pass and the call can only end by giving up.
    replace = [&](engine::ecs::Entity&, int, engine::ecs::IComponent&) {
        TestEntity& next = context.CreateEntity();
        next.AddPosition(0, 0);
        next.OnComponentRemoved.Add(replace);
    };
    TestEntity& first = context.CreateEntity();
    first.AddPosition(0, 0);
    first.OnComponentRemoved.Add(replace);
    try
    {
        context.DestroyAllEntities();
        FAIL() << "a world that never empties must be refused";
    }
    catch (const EcsError& error)
    {
        EXPECT_NE(std::string(error.what()).find("did not empty it"), std::string::npos) << error.what();
    }
}

TEST(ContextTests, ResetDestroysEverythingAndRestartsTheCounter)
{
    TestContext context(5);
    context.CreateEntity();
    context.CreateEntity();
    context.Reset();
    EXPECT_EQ(context.Count(), 0);
    // Without the reset the third entity would get number 7, after 5 and 6.
    EXPECT_EQ(context.CreateEntity().CreationIndex(), 5);
}

TEST(ContextTests, OneGroupPerMatcherFilledFromThePresentEntities)
{
    TestContext context;
    TestEntity& both = context.CreateEntity();
    both.AddPosition(0, 0);
    both.AddSpeed(1.0f);
    context.CreateEntity().AddPosition(0, 0);

    engine::ecs::Group& group = context.GetGroup(Matcher::AllOf({ecstest::SPEED, ecstest::POSITION}));
    // Neither order nor repeats count: both lists come down to the indices 0 and 2. The kind of
    // matcher does count, so AnyOf over the same indices gets another group.
    EXPECT_EQ(&context.GetGroup(Matcher::AllOf({ecstest::POSITION, ecstest::SPEED, ecstest::SPEED})), &group)
        << "equal matchers share one group";
    EXPECT_NE(&context.GetGroup(Matcher::AnyOf({ecstest::POSITION, ecstest::SPEED})), &group);
    EXPECT_EQ(group.Count(), 1);
    EXPECT_TRUE(group.ContainsEntity(both));
    EXPECT_THROW((void)context.GetGroup(Matcher::AllOf({7})), EcsError) << "index 7 is outside a world of 3";
}

TEST(ContextTests, AGroupListsItsEntitiesInOrderOfEntering)
{
    TestContext context;
    engine::ecs::Group& group = context.GetGroup(Matcher::AllOf({ecstest::LABEL}));
    std::vector<TestEntity*> expected;
    std::vector<TestEntity*> all;
    for (int i = 0; i < 100; ++i)
    {
        all.push_back(&context.CreateEntity());
        all.back()->AddLabel(std::to_string(i));
    }
    // Removing most of them, and adding some back, forces the group to compact on the way.
    for (int i = 0; i < 100; ++i)
    {
        // Entities 3, 13, 23 and so on up to 93 keep their label, ten in all; the other ninety
        // leave the group.
        if (i % 10 != 3)
        {
            all[static_cast<std::size_t>(i)]->RemoveLabel();
        }
    }
    for (int i = 0; i < 100; ++i)
    {
        if (i % 10 == 3)
        {
            expected.push_back(all[static_cast<std::size_t>(i)]);
        }
    }
    // Entity 50 comes back before entity 0, so the order of entering differs from the order of
    // creation: 3, 13, ..., 93, 50, 0, twelve entities in all.
    all[50]->AddLabel("back");
    all[0]->AddLabel("back");
    expected.push_back(all[50]);
    expected.push_back(all[0]);

    // Entity 99 has left the group, so it would show up in the comparison if GetEntities appended
    // to the buffer instead of replacing its content.
    std::vector<TestEntity*> buffer{all[99]};
    group.GetEntities(buffer);
    EXPECT_EQ(buffer, expected) << "the buffer is replaced by the group's entities in order of entering";
    EXPECT_EQ(group.Count(), static_cast<int>(expected.size()));
}

TEST(ContextTests, ADescriptionThatDoesNotCoverEveryIndexIsRefused)
{
    // One name and one class for a world of two component kinds leave index 1 without a
    // description.
    auto info = std::make_shared<const engine::ecs::ContextInfo>(
        engine::ecs::ContextInfo{"Broken", {"One"}, {typeid(ecstest::PositionComponent)}});
    try
    {
        engine::ecs::ContextOf<TestEntity> context(2, 0, info);
        FAIL() << "two component kinds with one name must be refused";
    }
    catch (const EcsError& error)
    {
        EXPECT_NE(std::string(error.what()).find("'Broken'"), std::string::npos) << error.what();
    }
}

TEST(ContextTests, AWorldOfMoreComponentKindsThanAnEntityCanTellApartIsRefused)
{
    // Both lists get an entry for each of the 65 kinds, so their length fits the world and only
    // its width is left to refuse.
    const int kinds = engine::ecs::Entity::MAX_COMPONENTS + 1;
    auto info = std::make_shared<const engine::ecs::ContextInfo>(engine::ecs::ContextInfo{
        "Wide", std::vector<std::string>(static_cast<std::size_t>(kinds), "Position"),
        std::vector<std::type_index>(static_cast<std::size_t>(kinds), typeid(ecstest::PositionComponent))});
    try
    {
        engine::ecs::ContextOf<TestEntity> context(kinds, 0, info);
        FAIL() << "a world wider than an entity's component bits must be refused";
    }
    catch (const EcsError& error)
    {
        EXPECT_NE(std::string(error.what()).find("'Wide' has 65 component kinds"), std::string::npos)
            << error.what();
    }
}

} // namespace
