/*
 * Checks that a system group files its systems under initialise, execute and cleanup, runs each
 * step in the order of adding, and passes operations on reactive systems down to nested groups.
 * Small systems write a line to a shared journal when they are called, so comparing one vector
 * shows both which of them ran and in what order. They keep the journal by reference, so it has to
 * outlive them.
 */
#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/IInitializeSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/ecs/SystemGroup.h"
#include "tests/engine/ecs/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::ecs::Matcher;
using namespace ecstest;

using Journal = std::vector<std::string>;

class ExecuteStep final : public engine::ecs::IExecuteSystem
{
public:
    // The name tells several instances of this class apart in the journal.
    ExecuteStep(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Execute() override { _journal.push_back("execute " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

class CleanupStep final : public engine::ecs::ICleanupSystem
{
public:
    CleanupStep(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Cleanup() override { _journal.push_back("cleanup " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

// Reactive and initialise at once, like a system that takes stock before the first frame.
class InitializingReaction final : public engine::ecs::ReactiveSystem<TestEntity>,
                                   public engine::ecs::IInitializeSystem
{
public:
    InitializingReaction(TestContext& context, Journal& journal)
        : ReactiveSystem(context, Matcher::AllOf({SPEED})), _journal(journal)
    {
    }
    void Initialize() override { _journal.push_back("initialize reaction"); }

protected:
    bool Filter(TestEntity& entity) override { return entity.hasSpeed(); }
    // Writes the batch size, so "react 1" also shows that the entity was batched just once.
    void Execute(std::vector<TestEntity*>& entities) override
    {
        _journal.push_back("react " + std::to_string(entities.size()));
    }

private:
    Journal& _journal;
};

TEST(SystemGroupTests, FilesSystemsByStepInTheOrderAdded)
{
    TestContext context;
    Journal journal;
    engine::ecs::SystemGroup group;
    // The kinds are mixed: cleanup "1" is added first, yet it runs after all execute systems. The
    // reaction is filed under both initialise and execute, so five systems give counts of 1, 3 and
    // 2.
    group.Add(std::make_shared<CleanupStep>(journal, "1"))
        .Add(std::make_shared<ExecuteStep>(journal, "2"))
        .Add(std::make_shared<InitializingReaction>(context, journal))
        .Add(std::make_shared<CleanupStep>(journal, "4"))
        .Add(std::make_shared<ExecuteStep>(journal, "5"));
    EXPECT_EQ(group.InitializeSystemsCount(), 1);
    EXPECT_EQ(group.ExecuteSystemsCount(), 3) << "a reactive system is an execute system";
    EXPECT_EQ(group.CleanupSystemsCount(), 2);

    group.Initialize();
    // The reaction needs an entity that enters its group before Execute, since an empty batch does
    // not run and "react 1" would be absent.
    context.CreateEntity().AddSpeed(1.0f);
    group.Execute();
    group.Cleanup();

    EXPECT_EQ(journal, (Journal{"initialize reaction", "execute 2", "react 1", "execute 5", "cleanup 1",
                                "cleanup 4"}));
}

TEST(SystemGroupTests, ReactiveOperationsReachNestedGroups)
{
    TestContext context;
    Journal journal;
    auto inner = std::make_shared<engine::ecs::SystemGroup>();
    inner->Add(std::make_shared<InitializingReaction>(context, journal));
    engine::ecs::SystemGroup outer;
    // The outer group has no reactive system of its own, so every effect below has to pass through
    // the inner one.
    outer.Add(inner);
    TestEntity& entity = context.CreateEntity();
    entity.AddSpeed(1.0f);

    outer.DeactivateReactiveSystems();
    EXPECT_EQ(entity.RetainCount(), 0) << "deactivating lets go of the collected entities";
    // Leaves and enters while the collector is inactive, so the run below has nothing to work on.
    entity.RemoveSpeed();
    entity.AddSpeed(2.0f);
    outer.Execute();
    EXPECT_TRUE(journal.empty());

    outer.ActivateReactiveSystems();
    entity.RemoveSpeed();
    entity.AddSpeed(3.0f);
    // The entry just made was collected, as the system is active again; clearing drops it before
    // the run.
    outer.ClearReactiveSystems();
    outer.Execute();
    EXPECT_TRUE(journal.empty()) << "cleared before it could run";
    // Clearing did not deactivate the system: the next entry is collected and gives the single
    // line in the journal.
    entity.RemoveSpeed();
    entity.AddSpeed(4.0f);
    outer.Execute();
    EXPECT_EQ(journal, (Journal{"react 1"}));
}

} // namespace
