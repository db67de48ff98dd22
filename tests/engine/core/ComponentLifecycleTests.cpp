/*
 * Fixes the order in which component callbacks run, from waking through starting and updating to
 * disabling and destruction. Recorder components append their name and callback to one shared
 * list, and the tests step a Runtime and compare the whole list, so an extra or missing call fails
 * as surely as a wrong order. Tests that care only about later calls clear the list after their
 * setup. Destruction is asked for with Object::Destroy and takes effect at the end of a step or in
 * FlushDestroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Shared by every Recorder in the process, so each test has to begin with it cleared.
std::vector<std::string> g_calls;

// Logs each callback as "name.Callback". The execution order is fixed at construction and defaults
// to 0.
class Recorder : public engine::Component
{
public:
    explicit Recorder(std::string name, int order = 0) : _name(std::move(name)), _order(order) {}
    [[nodiscard]] int ExecutionOrder() const override { return _order; }

protected:
    void Awake() override { g_calls.push_back(_name + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_name + ".OnEnable"); }
    void Start() override { g_calls.push_back(_name + ".Start"); }
    void Update() override { g_calls.push_back(_name + ".Update"); }
    void OnDisable() override { g_calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
    int _order;
};

class ComponentLifecycleTests : public ::testing::Test
{
protected:
    // Runs after the Runtime member is built, and also drops whatever the objects of an earlier
    // test may have logged while their Runtime was torn down.
    void SetUp() override { g_calls.clear(); }
    engine::Runtime Runtime;
};

using Calls = std::vector<std::string>;

TEST_F(ComponentLifecycleTests, AwakeAndEnableAtOnceThenStartBeforeTheFirstUpdate)
{
    auto& object = engine::GameObject::Create("A");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"})) << "an active object's new component wakes at once";

    // Two steps show that Start runs once, before the first Update, and is not repeated in the
    // second step.
    Runtime.Step(0.016f);
    Runtime.Step(0.016f);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(ComponentLifecycleTests, InactiveObjectWakesWhenFirstActivated)
{
    auto& object = engine::GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>("a");
    Runtime.Step(0.016f);
    EXPECT_TRUE(g_calls.empty()) << "nothing runs on an inactive object";

    object.SetActive(true);
    Runtime.Step(0.016f);
    // Switching off and on again repeats only OnDisable and OnEnable; Awake and Start have had
    // their one turn.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(ComponentLifecycleTests, ParentDeactivationDisablesChildren)
{
    auto& parent = engine::GameObject::Create("P");
    auto& child = engine::GameObject::Create("C", &parent.Transform());
    child.AddComponent<Recorder>("c");
    // The child woke when the component was added; clearing that leaves only what the parent's
    // deactivation causes.
    g_calls.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Runtime.Step(0.016f);
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}))
        << "a child under an inactive parent neither starts nor updates";
}

TEST_F(ComponentLifecycleTests, DisabledComponentIsAwokenButNotEnabled)
{
    auto& object = engine::GameObject::Create("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("a");
    // Disabled before the object is ever active, so activation brings Awake alone. OnEnable and
    // Start stay owed until the component is enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    Runtime.Step(0.016f);
    EXPECT_EQ(g_calls, (Calls{"a.Awake"}));

    recorder.SetEnabled(true);
    Runtime.Step(0.016f);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(ComponentLifecycleTests, ExecutionOrderDecidesStartAndUpdateOrder)
{
    auto& object = engine::GameObject::Create("A");
    object.AddComponent<Recorder>("late", 10);
    object.AddComponent<Recorder>("camera", -100);
    object.AddComponent<Recorder>("plain");
    g_calls.clear();
    Runtime.Step(0.016f);
    // Lower orders go first, -100 then 0 then 10, whatever the order of adding. All the Starts
    // come before the first Update rather than each component running through both.
    EXPECT_EQ(g_calls, (Calls{"camera.Start", "plain.Start", "late.Start", "camera.Update", "plain.Update",
                              "late.Update"}));
}

TEST_F(ComponentLifecycleTests, ConstructionHoldsAwakeUntilItEnds)
{
    Runtime.BeginConstruction();
    auto& root = engine::GameObject::Create("Root");
    root.AddComponent<Recorder>("root");
    auto& child = engine::GameObject::Create("Child", &root.Transform());
    child.AddComponent<Recorder>("child");
    EXPECT_TRUE(g_calls.empty()) << "no component wakes while its tree is being built";
    Runtime.EndConstruction();
    // Waking goes component by component, parent first: the root gets both Awake and OnEnable
    // before the child gets its Awake.
    EXPECT_EQ(g_calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(ComponentLifecycleTests, DestructionIsDeferredToTheEndOfTheFrame)
{
    auto& parent = engine::GameObject::Create("P");
    auto& child = engine::GameObject::Create("C", &parent.Transform());
    auto& recorder = child.AddComponent<Recorder>("c");
    parent.AddComponent<Recorder>("p");
    // Handles are used because the references dangle once the objects are destroyed, while a
    // handle can still be tested.
    engine::Handle<engine::GameObject> parentHandle(parent);
    engine::Handle<Recorder> childHandle(recorder);
    Runtime.Step(0.016f);
    g_calls.clear();

    engine::Object::Destroy(&parent);
    EXPECT_TRUE(parentHandle) << "destruction waits for the end of the frame";
    EXPECT_TRUE(parent.IsDestroyRequested());
    EXPECT_TRUE(g_calls.empty());

    Runtime.Step(0.016f);
    EXPECT_FALSE(parentHandle) << "a handle reads empty once its object is destroyed";
    EXPECT_FALSE(childHandle) << "children and their components go with their parent";
    // The doomed objects still get the Update of this step, c first because its component was
    // added first. Destruction then makes two passes over the tree, parent before child: every
    // OnDisable, then every OnDestroy.
    EXPECT_EQ(g_calls,
              (Calls{"c.Update", "p.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty());
}

// A handle read without a test names its type and the fix, and tells an empty handle from one
// whose object is gone.
TEST_F(ComponentLifecycleTests, AHandleReadWithoutATestNamesItsTypeAndTheFix)
{
    // Reads through the handle without testing it and returns the message of the exception; "no
    // error" would mean that the read went through.
    const auto messageOf = [](const engine::Handle<Recorder>& handle) {
        try
        {
            (void)handle->ExecutionOrder();
        }
        catch (const std::logic_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf({}),
              "Handle<Recorder> read while empty (it was never given an object, or was reset); "
              "test the handle first");
    auto& object = engine::GameObject::Create("O");
    const engine::Handle<Recorder> handle(object.AddComponent<Recorder>("r"));
    engine::Object::Destroy(&object);
    Runtime.Step(0.016f);
    EXPECT_EQ(messageOf(handle),
              "Handle<Recorder> read after its object was destroyed; test the handle first");
}

TEST_F(ComponentLifecycleTests, DestroyingOneComponentKeepsItsObject)
{
    auto& object = engine::GameObject::Create("A");
    auto& first = object.AddComponent<Recorder>("first");
    object.AddComponent<Recorder>("second");
    g_calls.clear();
    engine::Object::Destroy(&first);
    // No step is run, so neither Start nor Update appears in the list, just the two closing calls
    // of the destroyed component.
    Runtime.FlushDestroyed();
    EXPECT_EQ(g_calls, (Calls{"first.OnDisable", "first.OnDestroy"}));
    ASSERT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>(), object.Components()[0].get());
}

TEST_F(ComponentLifecycleTests, DestroyCallbackMayDestroyMore)
{
    class Chain : public engine::Component
    {
    public:
        engine::GameObject* Next = nullptr;

    protected:
        void OnDestroy() override { engine::Object::Destroy(Next); }
    };
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B");
    // b is not a child of a, so nothing but the callback can bring it down.
    a.AddComponent<Chain>().Next = &b;
    engine::Handle<engine::GameObject> bHandle(b);
    engine::Object::Destroy(&a);
    Runtime.Step(0.016f);
    EXPECT_FALSE(bHandle) << "destruction requested from a destroy callback is carried out in the same frame";
}

TEST_F(ComponentLifecycleTests, WhatADestroyCallbackAddsToItsDyingObjectDiesWithIt)
{
    // Adds to its own object at both stages of destruction: a component while it is being disabled
    // and a child while it is being destroyed. It logs nothing itself.
    class Spawner : public engine::Component
    {
    protected:
        void OnDisable() override { GameObject().AddComponent<Recorder>("added"); }
        void OnDestroy() override
        {
            engine::GameObject::Create("Late", &Transform()).AddComponent<Recorder>("late");
        }
    };
    auto& dying = engine::GameObject::Create("Dying");
    dying.AddComponent<Spawner>();
    engine::Object::Destroy(&dying);
    Runtime.Step(0.016f);
    // The object still counts as active in OnDisable, so "added" wakes at once and is then
    // disabled in the same pass. "late" appears during the destroy pass, after the disabling is
    // over, so it gets its own OnDisable just before its OnDestroy.
    EXPECT_EQ(g_calls, (Calls{"added.Awake", "added.OnEnable", "added.OnDisable", "late.Awake",
                              "late.OnEnable", "added.OnDestroy", "late.OnDisable", "late.OnDestroy"}))
        << "a component or child added to a dying object during its callbacks is disabled and destroyed with "
           "it";
    g_calls.clear();
    Runtime.Step(0.016f);
    EXPECT_TRUE(g_calls.empty()) << "nothing of the destroyed object runs in later frames";
}

TEST_F(ComponentLifecycleTests, ReparentingKeepsWorldPosition)
{
    auto& a = engine::GameObject::Create("A");
    a.Transform().SetLocalPosition({100, 50, 0});
    a.Transform().SetLocalScale({2, 2, 1});
    auto& b = engine::GameObject::Create("B");
    b.Transform().SetLocalPosition({300, 150, 0});

    // The world position is kept by default, so the local one is worked out from the parent's
    // offset and scale: (300 - 100) / 2 = 100 and (150 - 50) / 2 = 50.
    b.Transform().SetParent(&a.Transform());
    EXPECT_EQ(b.Transform().Position(), (engine::Vector3{300, 150, 0}));
    EXPECT_EQ(b.Transform().LocalPosition(), (engine::Vector3{100, 50, 0}));
    EXPECT_EQ(a.Transform().ChildCount(), 1u);
    EXPECT_EQ(b.Path(), "A/B");

    auto& c = engine::GameObject::Create("C");
    c.Transform().SetLocalPosition({10, 10, 0});
    // With false the local (10, 10) is kept and the world position follows from it: 100 + 2 * 10 =
    // 120 and 50 + 2 * 10 = 70.
    c.Transform().SetParent(&a.Transform(), false);
    EXPECT_EQ(c.Transform().Position(), (engine::Vector3{120, 70, 0}))
        << "without worldPositionStays the local position stays";
    // b is already a child of a, so this would close a loop in the hierarchy; it is refused with
    // an exception.
    EXPECT_THROW(a.Transform().SetParent(&b.Transform()), std::logic_error);
}

} // namespace
