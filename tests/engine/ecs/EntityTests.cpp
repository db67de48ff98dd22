/*
 * Takes single entities through adding, replacing, removing, holding and destroying components and
 * objects, and checks what listeners, groups and component pools see at each step. The order of
 * steps is visible only from inside an event, so listeners write what they find into local strings
 * and counters that are compared afterwards. The course checked is group update first, then the
 * event, then the return of the released component object to its pool. Forbidden operations run as
 * a table, each row expecting an EcsError that names the world.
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
using engine::ecs::Entity;
using engine::ecs::IComponent;
using engine::ecs::Matcher;

TEST(EntityTests, AddedAndRemovedEventsComeAfterTheGroupsAndBeforeThePool)
{
    TestContext context;
    engine::ecs::Group& group = context.GetGroup(Matcher::AllOf({ecstest::POSITION}));
    TestEntity& entity = context.CreateEntity();
    std::vector<std::string> seen;
    entity.OnComponentAdded.Add([&](Entity& e, int index, IComponent& component) {
        seen.push_back("added " + std::to_string(index) +
                       (group.ContainsEntity(e) ? " in group" : " not in group"));
        EXPECT_EQ(&component, &entity.position()) << "the added event carries the entity's new component";
    });
    // Group membership, the field value, HasComponent and the pool size are read while the event
    // runs. After RemovePosition returns the component is pooled, and the order of the steps could
    // no longer be told.
    entity.OnComponentRemoved.Add([&](Entity& e, int index, IComponent& component) {
        // The cast holds because Position is the only component this entity ever gets.
        const auto& position = static_cast<ecstest::PositionComponent&>(component);
        seen.push_back("removed " + std::to_string(index) +
                       (group.ContainsEntity(e) ? " in group" : " not in group") +
                       " x=" + std::to_string(position.X) + " has=" + std::to_string(e.HasComponent(index)) +
                       " pooled=" + std::to_string(context.ComponentPool(index).size()));
    });

    entity.AddPosition(7, 8);
    IComponent* added = &entity.position();
    entity.RemovePosition();

    EXPECT_EQ(seen,
              (std::vector<std::string>{"added 0 in group", "removed 0 not in group x=7 has=0 pooled=0"}))
        << "groups are updated first; the removed object still holds its fields and is pooled only "
           "afterwards";
    ASSERT_EQ(context.ComponentPool(ecstest::POSITION).size(), 1u);
    // The pooled object is the very one the entity had: a removal hands the object over and does
    // not copy it.
    EXPECT_EQ(context.ComponentPool(ecstest::POSITION).back().get(), added);
}

TEST(EntityTests, ReplaceOfAPresentComponentRaisesOnlyTheReplacedEvent)
{
    TestContext context;
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("first");
    // The address has to be taken before the replace, since label() returns the new object
    // afterwards.
    IComponent* first = &entity.label();
    std::vector<std::string> seen;
    entity.OnComponentAdded.Add([&](Entity&, int, IComponent&) { seen.push_back("added"); });
    entity.OnComponentRemoved.Add([&](Entity&, int, IComponent&) { seen.push_back("removed"); });
    // Both objects can be read during the event. The pool size of 0 shows that the previous one
    // has not been given back yet, so its text is still "first".
    entity.OnComponentReplaced.Add([&](Entity&, int index, IComponent& previous, IComponent& replacement) {
        seen.push_back("replaced " + std::to_string(index) + " " +
                       static_cast<ecstest::LabelComponent&>(previous).Text + "->" +
                       static_cast<ecstest::LabelComponent&>(replacement).Text +
                       " pooled=" + std::to_string(context.ComponentPool(index).size()));
    });

    entity.ReplaceLabel("second");

    EXPECT_EQ(seen, (std::vector<std::string>{"replaced 1 first->second pooled=0"}));
    EXPECT_EQ(entity.label().Text, "second");
    ASSERT_EQ(context.ComponentPool(ecstest::LABEL).size(), 1u) << "the previous object goes to the pool";
    EXPECT_EQ(context.ComponentPool(ecstest::LABEL).back().get(), first);
}

TEST(EntityTests, ReplaceOfAnAbsentComponentIsAnAdd)
{
    TestContext context;
    engine::ecs::Group& group = context.GetGroup(Matcher::AllOf({ecstest::SPEED}));
    TestEntity& entity = context.CreateEntity();
    int added = 0;
    int replaced = 0;
    entity.OnComponentAdded.Add([&](Entity&, int, IComponent&) { ++added; });
    entity.OnComponentReplaced.Add([&](Entity&, int, IComponent&, IComponent&) { ++replaced; });

    // With no Speed present there is no previous component to pass to a replaced event, so the
    // call goes the way of an add: one added event, and the entity enters the group.
    entity.ReplaceSpeed(2.5f);

    EXPECT_EQ(added, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(group.ContainsEntity(entity));
    EXPECT_FLOAT_EQ(entity.speed().Value, 2.5f);
}

TEST(EntityTests, ComponentPoolsAreStacksAndAnAddOverwritesEveryField)
{
    TestContext context;
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    a.AddPosition(1, 2);
    b.AddPosition(3, 4);
    IComponent* ofA = &a.position();
    IComponent* ofB = &b.position();
    // The object of a goes into the pool first and that of b on top of it, so the next add takes
    // the one from b.
    a.RemovePosition();
    b.RemovePosition();

    TestEntity& c = context.CreateEntity();
    // The reused object last held 3 and 4. An add that skipped the zero would leave X at 3.
    c.AddPosition(0, 9);

    EXPECT_EQ(&c.position(), ofB) << "the most recently released object is taken first";
    EXPECT_EQ(c.position().X, 0) << "no value survives from the object's earlier use";
    EXPECT_EQ(c.position().Y, 9);
    ASSERT_EQ(context.ComponentPool(ecstest::POSITION).size(), 1u);
    EXPECT_EQ(context.ComponentPool(ecstest::POSITION).back().get(), ofA);
}

TEST(EntityTests, AddingAPresentComponentFailsAndLeavesTheEntityUnchanged)
{
    TestContext context;
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("kept");
    int added = 0;
    // Registered after the first add, so a count above 0 could only come from the refused one.
    entity.OnComponentAdded.Add([&](Entity&, int, IComponent&) { ++added; });

    try
    {
        entity.AddLabel("lost");
        FAIL() << "a second add of one component must fail";
    }
    catch (const EcsError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("'Label'"), std::string::npos) << message;
        EXPECT_NE(message.find("world 'Test'"), std::string::npos) << message;
    }
    EXPECT_EQ(entity.label().Text, "kept");
    EXPECT_EQ(added, 0);
}

// One forbidden operation with the text its error has to contain. The name also becomes part of
// the test's name, so rows must still differ after every character that is not a letter or digit
// has turned into an underscore.
struct MisuseRow
{
    const char* Name;
    std::function<void(TestContext&, TestEntity&)> Act;
    const char* Fragment;
};

class EntityMisuseTests : public ::testing::TestWithParam<MisuseRow>
{
};

TEST_P(EntityMisuseTests, FailsLoudlyNamingWorldEntityAndComponent)
{
    TestContext context;
    // Takes creation index 0, so the entity under test is number 1, which is the number the
    // "entity 1" fragments look for.
    context.CreateEntity();
    TestEntity& entity = context.CreateEntity();
    try
    {
        GetParam().Act(context, entity);
        FAIL() << GetParam().Name << " must fail";
    }
    catch (const EcsError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("world 'Test'"), std::string::npos) << message;
        // Some rows make valid calls before the forbidden one. The fragment tells the expected
        // error from one thrown too early by such a call.
        EXPECT_NE(message.find(GetParam().Fragment), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EntityMisuseTests,
    ::testing::Values(
        MisuseRow{"remove absent", [](TestContext&, TestEntity& e) { e.RemoveSpeed(); },
                  "'Speed' from entity 1"},
        MisuseRow{"read absent", [](TestContext&, TestEntity& e) { (void)e.speed(); }, "'Speed' of entity 1"},
        MisuseRow{"add to destroyed",
                  [](TestContext&, TestEntity& e) {
                      e.Destroy();
                      e.AddLabel("x");
                  },
                  "destroyed"},
        MisuseRow{"destroy twice",
                  [](TestContext&, TestEntity& e) {
                      e.Destroy();
                      // Nobody holds the entity, so the first call has already given the object
                      // back for reuse. A second one that went through would give it back twice.
                      e.Destroy();
                  },
                  "already destroyed"},
        MisuseRow{"index outside", [](TestContext&, TestEntity& e) { e.RemoveComponent(3); },
                  "3 component kinds"},
        MisuseRow{"wrong class for index",
                  [](TestContext&, TestEntity& e) {
                      // The index and the object are separate arguments, so a label under the
                      // Speed index compiles and the mismatch can only be found at run time.
                      e.AddComponent(ecstest::SPEED, std::make_unique<ecstest::LabelComponent>());
                  },
                  "another class"},
        MisuseRow{"wrong class for a present index",
                  [](TestContext&, TestEntity& e) {
                      // Speed must be present here, so that the next call really replaces a
                      // component and does not turn into an add. The class check has to cover both
                      // ways.
                      e.AddSpeed(1.0f);
                      e.ReplaceComponent(ecstest::SPEED, std::make_unique<ecstest::LabelComponent>());
                  },
                  "another class"},
        MisuseRow{"second hold by one holder",
                  [](TestContext&, TestEntity& e) {
                      int holder = 0;
                      e.Retain(&holder);
                      // A holder is known by its address and counts once, so one release is enough
                      // to end its hold.
                      e.Retain(&holder);
                  },
                  "already held by this holder"},
        MisuseRow{"release by a non-holder",
                  [](TestContext&, TestEntity& e) {
                      int holder = 0;
                      int other = 0;
                      e.Retain(&holder);
                      // The entity does have a holder, so the refusal depends on who releases and
                      // not on there being no hold at all.
                      e.Release(&other);
                  },
                  "not held by this holder"}),
    [](const ::testing::TestParamInfo<MisuseRow>& info) {
        std::string name = info.param.Name;
        for (char& c : name)
        {
            // gtest does not accept spaces in these names, so "remove absent" becomes
            // "remove_absent". The cast is needed because std::isalnum is undefined for negative
            // char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(EntityTests, DestroyRemovesEveryComponentWithItsEventAndDropsTheListeners)
{
    TestContext context;
    TestEntity& entity = context.CreateEntity();
    entity.AddPosition(1, 1);
    entity.AddSpeed(3.0f);
    std::vector<int> removed;
    // Removed events still reach listeners during the destruction. If the listeners were dropped
    // before the components go, this list would stay empty.
    entity.OnComponentRemoved.Add([&](Entity&, int index, IComponent&) { removed.push_back(index); });

    entity.Destroy();

    EXPECT_EQ(removed, (std::vector<int>{ecstest::POSITION, ecstest::SPEED}));
    EXPECT_FALSE(entity.IsEnabled());
    EXPECT_TRUE(entity.OnComponentRemoved.Empty()) << "a reused object must not call its earlier listeners";
    TestEntity& reused = context.CreateEntity();
    EXPECT_EQ(&reused, &entity);
    EXPECT_EQ(reused.CreationIndex(), 1);
    EXPECT_FALSE(reused.hasPosition());
}

TEST(EntityTests, AListenerThatDestroysOrRefillsTheEntityDuringItsDestructionDoesNotBreakIt)
{
    TestContext context;
    TestEntity& entity = context.CreateEntity();
    entity.AddPosition(1, 1);
    entity.AddSpeed(1.0f);
    bool refilled = false;
    // Components go in index order, so Position is already gone when the event for Speed arrives
    // and the refill is an ordinary add. The flag limits the refill to one, so the destruction can
    // come to an end.
    entity.OnComponentRemoved.Add([&](Entity& e, int index, IComponent&) {
        if (index == ecstest::SPEED && !refilled)
        {
            refilled = true;
            static_cast<TestEntity&>(e).AddPosition(2, 2);
        }
        // Destroying from within a running destruction must not throw, unlike destroying an entity
        // whose destruction is complete, which the misuse table expects to fail.
        e.Destroy();
    });

    entity.Destroy();

    EXPECT_FALSE(entity.IsEnabled());
    EXPECT_FALSE(entity.hasPosition()) << "a component added during the destruction goes too";
    EXPECT_EQ(context.Count(), 0);
    EXPECT_EQ(context.ReusableEntitiesCount(), 1) << "the object is handed back once";
}

// An entity keeps only the components it has, in index order: whatever the order of the adds
// and which one goes first, each index reads its own component and the others stay absent.
TEST(EntityTests, EachIndexReadsItsOwnComponentWhateverTheOrderOfAddsAndRemoves)
{
    // Ascending, descending, one order whose last add belongs in front of the others ({1, 2, 0})
    // and one whose last add belongs between them ({2, 0, 1}). With three choices of removed index
    // that makes twelve cases.
    const std::vector<std::vector<int>> addOrders{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& order : addOrders)
    {
        for (int removedIndex = 0; removedIndex < 3; ++removedIndex)
        {
            // A new world for each case starts with empty pools, so no component object from an
            // earlier case can influence this one.
            TestContext context;
            TestEntity& entity = context.CreateEntity();
            for (int index : order)
            {
                if (index == ecstest::POSITION)
                {
                    entity.AddPosition(7, 8);
                }
                else if (index == ecstest::LABEL)
                {
                    entity.AddLabel("label");
                }
                else
                {
                    entity.AddSpeed(9.0f);
                }
            }
            entity.RemoveComponent(removedIndex);

            const std::string which = "removed " + std::to_string(removedIndex) + " after adds in order " +
                                      std::to_string(order[0]) + std::to_string(order[1]) +
                                      std::to_string(order[2]);
            EXPECT_EQ(entity.hasPosition(), removedIndex != ecstest::POSITION) << which;
            EXPECT_EQ(entity.hasLabel(), removedIndex != ecstest::LABEL) << which;
            EXPECT_EQ(entity.hasSpeed(), removedIndex != ecstest::SPEED) << which;
            // Reading an absent component throws. The guards let a wrong presence be reported by
            // the checks above, with its case, instead of ending the test here.
            if (entity.hasPosition())
            {
                EXPECT_EQ(entity.position().Y, 8) << which;
            }
            if (entity.hasLabel())
            {
                EXPECT_EQ(entity.label().Text, "label") << which;
            }
            if (entity.hasSpeed())
            {
                EXPECT_EQ(entity.speed().Value, 9.0f) << which;
            }
            // Where the label was the one removed, this is an add that has to fit between indices
            // 0 and 2. In the other cases it replaces a present component.
            entity.ReplaceLabel("again");
            EXPECT_EQ(entity.label().Text, "again") << which;
        }
    }
}

} // namespace
