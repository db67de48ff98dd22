/*
 * Checks which components a frame visits, and when, while components are enabled, disabled, added
 * or destroyed in the middle of it. Actors log their callbacks into a shared list and run
 * test-supplied functions from Start and Update, which is how a change is made at an exact point
 * of the walk. Frame clears the list, steps the runtime once and returns what that step logged.
 * Two rules recur: a frame makes its Start calls before its Update calls, and within each pass a
 * lower ExecutionOrder goes first, so a component that becomes due after its turn has passed waits
 * for the next frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> g_calls;

// Records its steps and runs what a test gives it on Start and Update.
class Actor : public engine::Component
{
public:
    // The order is fixed at construction, so the runtime gets the same answer whenever it asks.
    Actor(std::string name, int order) : _name(std::move(name)), _order(order) {}
    [[nodiscard]] int ExecutionOrder() const override { return _order; }

    std::function<void()> OnStart;
    std::function<void()> OnUpdate;

protected:
    void OnEnable() override { g_calls.push_back(_name + ".OnEnable"); }
    void Start() override
    {
        // The entry is logged before the test's function runs, so whatever that function triggers
        // appears after it in the list.
        g_calls.push_back(_name + ".Start");
        if (OnStart)
        {
            OnStart();
        }
    }
    void Update() override
    {
        g_calls.push_back(_name + ".Update");
        if (OnUpdate)
        {
            OnUpdate();
        }
    }
    void OnDisable() override { g_calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
    int _order;
};

// Inherits its Update: it is walked like the class it derives from.
class DerivedActor : public Actor
{
public:
    using Actor::Actor;
};

// Has a Start but no Update of its own.
class Quiet : public engine::Component
{
public:
    explicit Quiet(std::string name) : _name(std::move(name)) {}

protected:
    void Start() override { g_calls.push_back(_name + ".Start"); }

private:
    std::string _name;
};

using Calls = std::vector<std::string>;

// A fresh Runtime is made for each test, while the call list is shared by the whole file and has
// to be cleared in SetUp.
class RuntimeUpdateWalkTests : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }

    Actor& Add(const std::string& name, int order)
    {
        return engine::GameObject::Create(name).AddComponent<Actor>(name, order);
    }
    Calls Frame()
    {
        // Drops what was logged between frames, such as the OnEnable from Add or from a SetEnabled
        // in the test body. A callback missing from an expected list may therefore have happened
        // just before the step.
        g_calls.clear();
        Runtime.Step(0.016f);
        return g_calls;
    }

    engine::Runtime Runtime;
};

TEST_F(RuntimeUpdateWalkTests, ComponentEnabledDuringTheUpdatesRunsInItsTurn)
{
    auto& early = Add("early", -10);
    auto& mid = Add("mid", 0);
    auto& late = Add("late", 10);
    Frame();
    early.SetEnabled(false);
    late.SetEnabled(false);
    EXPECT_EQ(Frame(), (Calls{"mid.Update"}));

    // Mid runs at order 0. The turn of early (-10) has passed, so it only gets OnEnable in this
    // frame; late (10) is still ahead and also gets its Update.
    mid.OnUpdate = [&] {
        early.SetEnabled(true);
        late.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"mid.Update", "early.OnEnable", "late.OnEnable", "late.Update"}))
        << "one enabled after its turn in the order waits for the next frame; one before its turn runs now";
    mid.OnUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"early.Update", "mid.Update", "late.Update"}));
}

TEST_F(RuntimeUpdateWalkTests, ComponentEnabledDuringTheStartsStartsInItsTurn)
{
    auto& a = Add("a", -10);
    auto& b = Add("b", 0);
    auto& c = Add("c", 10);
    // Both are disabled before their first frame, so they still owe a Start when b enables them.
    a.SetEnabled(false);
    c.SetEnabled(false);
    // This happens during the Start pass at order 0: c (10) can still start and then update in
    // this frame, but a (-10) has missed its turn. It gets no Update either, because a component
    // is not updated before its Start.
    b.OnStart = [&] {
        a.SetEnabled(true);
        c.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"b.Start", "a.OnEnable", "c.OnEnable", "c.Start", "b.Update", "c.Update"}))
        << "every Start of the frame comes before its first Update; one enabled before its turn starts next "
           "frame";
    EXPECT_EQ(Frame(), (Calls{"a.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(RuntimeUpdateWalkTests, ComponentDisabledBeforeItsStartAndEnabledAgainStartsNextFrame)
{
    auto& a = Add("a", 0);
    auto& b = Add("b", 10);
    a.OnStart = [&] { b.SetEnabled(false); };
    // When a enables b again, b's turn in the Update pass is still ahead, but the Start pass is
    // over. With its Start still owed, b is passed over until the next frame.
    a.OnUpdate = [&] { b.SetEnabled(true); };
    EXPECT_EQ(Frame(), (Calls{"a.Start", "b.OnDisable", "a.Update", "b.OnEnable"}));
    a.OnUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(RuntimeUpdateWalkTests, ComponentsDisabledOrDestroyedDuringTheUpdates)
{
    auto& a = Add("a", 0);
    auto& b = Add("b", 10);
    auto& c = Add("c", 20);
    auto& d = Add("d", 30);
    Frame();
    // All of this happens before b, c and d have had their turn. Destroying c is deferred, so it
    // still updates and gets OnDisable and OnDestroy at the end; the off-and-on switch of d must
    // not list it twice.
    a.OnUpdate = [&] {
        b.SetEnabled(false);
        engine::Object::Destroy(&c.GameObject());
        d.SetEnabled(false);
        d.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.OnDisable", "d.OnDisable", "d.OnEnable", "c.Update", "d.Update",
                              "c.OnDisable", "c.OnDestroy"}))
        << "a disabled one is skipped, a destroyed one runs until the frame's end, one enabled again runs "
           "once";
    a.OnUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"a.Update", "d.Update"}));

    // Toggled between frames and from a later component during the updates: still one Update each.
    for (int i = 0; i < 3; ++i)
    {
        b.SetEnabled(true);
        b.SetEnabled(false);
    }
    b.SetEnabled(true);
    // At order 30, d comes after a and b, so both are toggled when they have already updated. The
    // following frame shows whether that left duplicates behind.
    d.OnUpdate = [&] {
        b.SetEnabled(false);
        b.SetEnabled(true);
        a.SetEnabled(false);
        a.SetEnabled(true);
    };
    Frame();
    d.OnUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "d.Update"}));
}

TEST_F(RuntimeUpdateWalkTests, ComponentAddedDuringTheUpdatesStartsNextFrame)
{
    auto& a = Add("a", 0);
    Frame();
    a.OnUpdate = [&] {
        // Order -5 lies before a, whose Update is running. OnEnable comes at once from within
        // AddComponent, whereas Start and Update wait for the next frame, where the newcomer goes
        // ahead of a.
        a.GameObject().AddComponent<Actor>("added", -5);
        a.OnUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "added.OnEnable"}));
    EXPECT_EQ(Frame(), (Calls{"added.Start", "added.Update", "a.Update"}));
}

TEST_F(RuntimeUpdateWalkTests, OnlyComponentsWithAStepDueAreWalked)
{
    auto& holder = engine::GameObject::Create("Holder");
    std::vector<Quiet*> quiet;
    for (int i = 0; i < 50; ++i)
    {
        quiet.push_back(&holder.AddComponent<Quiet>(std::to_string(i)));
    }
    auto& parked = holder.AddComponent<Quiet>("parked");
    parked.SetEnabled(false);
    holder.AddComponent<DerivedActor>("derived", 0);
    Frame();
    // The count is 50 + 1 + 1 = 52; parked is disabled and adds nothing, and Quiet does not log
    // OnEnable.
    EXPECT_EQ(g_calls.size(), 52u) << "50 starts, the derived actor's Start and Update";
    EXPECT_EQ(Runtime.WalkLength(), 1u)
        << "a started component with no Update of its own is no longer walked";

    // This one has already started and has no Update, so enabling it again leaves it with nothing
    // due. Only parked, whose Start is outstanding, raises the length from 1 to 2, and it does so
    // without a frame in between.
    quiet[7]->SetEnabled(false);
    quiet[7]->SetEnabled(true);
    parked.SetEnabled(true);
    EXPECT_EQ(Runtime.WalkLength(), 2u)
        << "one enabled with its Start due joins the walk, one started does not";
    EXPECT_EQ(Frame(), (Calls{"parked.Start", "derived.Update"})) << "nothing starts twice";
    EXPECT_EQ(Runtime.WalkLength(), 1u);

    holder.SetActive(false);
    Frame();
    EXPECT_EQ(Runtime.WalkLength(), 0u) << "an inactive object's components leave the walk";
    // Reactivation brings derived back without a second Start; its OnEnable is logged here, before
    // Frame clears the list.
    holder.SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"derived.Update"}));
}

} // namespace
