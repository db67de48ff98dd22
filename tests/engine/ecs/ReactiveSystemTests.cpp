/*
 * Runs a small reactive system over a test world and follows the holds on its entities. The
 * collector holds what enters the group, a run moves the entities that pass the filter into a
 * batch held by the system, and those holds end when the run returns or throws. Execute without
 * arguments starts a run and in turn calls the Execute that takes a batch. The tests call it
 * through an interface reference, because the overload in the derived class hides it by name.
 */
#include "engine/ecs/ReactiveSystem.h"
#include "tests/engine/ecs/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace
{

using engine::ecs::Matcher;
using namespace ecstest;

// Triggered by Label being added; keeps entities that still have it.
class LabelSystem final : public engine::ecs::ReactiveSystem<TestEntity>
{
public:
    explicit LabelSystem(TestContext& context) : ReactiveSystem(context, Matcher::AllOf({LABEL})) {}

    std::function<void(std::vector<TestEntity*>&)> OnExecute;
    int Runs = 0;

protected:
    // Being collected only says that the entity once entered the group. By the time of the run the
    // label may be gone, so it is asked for again.
    bool Filter(TestEntity& entity) override { return entity.hasLabel(); }
    void Execute(std::vector<TestEntity*>& entities) override
    {
        // Counted before the callback, so a run that throws is counted too.
        ++Runs;
        // Calling an empty std::function throws, and tests leave the callback unset or reset it to
        // nullptr when only the count matters.
        if (OnExecute)
        {
            OnExecute(entities);
        }
    }
};

TEST(ReactiveSystemTests, TheBatchIsHeldWhileItRunsAndTheCollectorIsAlreadyEmpty)
{
    TestContext context;
    LabelSystem system(context);
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    a.AddLabel("a");
    b.AddLabel("b");
    std::vector<TestEntity*> batch;
    system.OnExecute = [&](std::vector<TestEntity*>& entities) {
        // Copied because the vector belongs to the system and the batch is compared after the run.
        batch = entities;
        EXPECT_TRUE(a.IsHeldBy(&system)) << "the system holds each batch entity";
        EXPECT_EQ(a.RetainCount(), 1) << "the collector has let go before the batch runs";
        // A trigger during the run is collected for the next run.
        a.RemoveLabel();
        // For the rest of the run a has two holders, the system and the collector. When the batch
        // is released the collector's hold remains, hence the count of 1 afterwards.
        a.AddLabel("again");
    };

    engine::ecs::IExecuteSystem& asExecute = system;
    asExecute.Execute();

    EXPECT_EQ(batch, (std::vector<TestEntity*>{&a, &b}));
    EXPECT_EQ(b.RetainCount(), 0) << "the batch is released afterwards";
    EXPECT_EQ(a.RetainCount(), 1) << "only the new collection holds the retriggered entity";
    // Left in place, the callback would trigger the entity again in the second run as well.
    system.OnExecute = nullptr;
    asExecute.Execute();
    EXPECT_EQ(system.Runs, 2);
}

TEST(ReactiveSystemTests, TheFilterDropsEntitiesWhoseTriggerIsGone)
{
    TestContext context;
    LabelSystem system(context);
    TestEntity& gone = context.CreateEntity();
    gone.AddLabel("x");
    gone.RemoveLabel();
    TestEntity& destroyed = context.CreateEntity();
    destroyed.AddLabel("y");
    // Destruction takes the label away, so the filter rejects the entity. Until the run, the
    // collector's hold keeps the object from being reused.
    destroyed.Destroy();

    static_cast<engine::ecs::IExecuteSystem&>(system).Execute();

    EXPECT_EQ(system.Runs, 0) << "an empty batch does not run";
    EXPECT_EQ(context.RetainedEntitiesCount(), 0) << "the dropped destroyed entity was let go";
}

TEST(ReactiveSystemTests, OnlyTheEntitiesThatPassTheFilterMakeTheBatch)
{
    TestContext context;
    LabelSystem system(context);
    TestEntity& kept = context.CreateEntity();
    TestEntity& dropped = context.CreateEntity();
    kept.AddLabel("kept");
    dropped.AddLabel("dropped");
    dropped.RemoveLabel();
    std::vector<TestEntity*> batch;
    system.OnExecute = [&](std::vector<TestEntity*>& entities) {
        batch = entities;
        EXPECT_EQ(dropped.RetainCount(), 0) << "an entity the filter dropped is neither batched nor held";
    };

    static_cast<engine::ecs::IExecuteSystem&>(system).Execute();

    EXPECT_EQ(batch, (std::vector<TestEntity*>{&kept}));
    EXPECT_EQ(kept.RetainCount(), 0);
}

TEST(ReactiveSystemTests, TheBatchIsReleasedWhenTheRunThrows)
{
    TestContext context;
    LabelSystem system(context);
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("x");
    system.OnExecute = [](std::vector<TestEntity*>&) { throw std::runtime_error("boom"); };
    engine::ecs::IExecuteSystem& asExecute = system;

    EXPECT_THROW(asExecute.Execute(), std::runtime_error);
    // The exception reaches the caller, yet the batch has been released on the way out.
    EXPECT_EQ(entity.RetainCount(), 0);

    // The label must leave and come back for the entity to be collected again. Had the system kept
    // its old hold, holding the entity a second time would throw, since a holder may hold it only
    // once.
    entity.RemoveLabel();
    entity.AddLabel("y");
    system.OnExecute = nullptr;
    EXPECT_NO_THROW(asExecute.Execute()) << "no stale hold makes the next run fail";
    EXPECT_EQ(system.Runs, 2);
}

TEST(ReactiveSystemTests, DeactivateClearAndActivate)
{
    TestContext context;
    LabelSystem system(context);
    engine::ecs::IReactiveSystem& reactive = system;
    TestEntity& entity = context.CreateEntity();
    entity.AddLabel("x");
    // Clearing drops what has been collected; the label itself stays on the entity.
    reactive.Clear();
    reactive.Execute();
    EXPECT_EQ(system.Runs, 0) << "a cleared system has nothing to run on";

    reactive.Deactivate();
    entity.RemoveLabel();
    entity.AddLabel("y");
    reactive.Execute();
    EXPECT_EQ(system.Runs, 0) << "a deactivated system collects nothing";

    reactive.Activate();
    // The entry made while the system was inactive is lost, so the entity has to leave and enter
    // once more to give the system a batch.
    entity.RemoveLabel();
    entity.AddLabel("z");
    reactive.Execute();
    EXPECT_EQ(system.Runs, 1);
}

} // namespace
