/*
 * Builds a container over a few views and checks which view objects are active after a state is
 * applied. A view is shown when its list holds the state text and hidden otherwise. The state is
 * applied when the container wakes and again on SetState, so the views and the first state must be
 * in place before the wake.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::UI::Common::StateViewActivity;
using Core::Game::UI::Common::StateViewContainer;

class StateViewContainerTests : public ::testing::Test
{
protected:
    engine::Runtime Runtime;

    StateViewActivity& View(const std::string& name, std::vector<std::string> states)
    {
        auto& view = engine::GameObject::Create(name).AddComponent<StateViewActivity>();
        view.SetStatesActive(std::move(states));
        return view;
    }

    // A container built the way a template builds it: fields first, then the object wakes.
    StateViewContainer& Container(std::vector<engine::Handle<StateViewActivity>> views, std::string state)
    {
        // Puts off the wake until EndConstruction. Without it AddComponent could wake the
        // container before SetViews and SetInitialState, and the first state would reach no view.
        Runtime.BeginConstruction();
        auto& container = engine::GameObject::Create("Container").AddComponent<StateViewContainer>();
        container.SetViews(std::move(views));
        container.SetInitialState(std::move(state));
        Runtime.EndConstruction();
        return container;
    }
};

TEST_F(StateViewContainerTests, AppliesItsAuthoredStateWhenItWakes)
{
    auto& empty = View("Empty", {"Empty"});
    auto& done = View("Done", {"Done", "Prepare"});
    Container({&empty, &done}, "Done");
    EXPECT_FALSE(empty.GameObject().ActiveSelf()) << "a view not listing the state is hidden on wake";
    EXPECT_TRUE(done.GameObject().ActiveSelf()) << "a view listing the state is shown on wake";
}

TEST_F(StateViewContainerTests, TheEmptyStateShowsOnlyViewsListingTheEmptyText)
{
    auto& listsEmpty = View("ListsEmpty", {""});
    auto& other = View("Other", {"Done"});
    Container({&listsEmpty, &other}, "");
    EXPECT_TRUE(listsEmpty.GameObject().ActiveSelf());
    EXPECT_FALSE(other.GameObject().ActiveSelf());
}

TEST_F(StateViewContainerTests, NamesAreComparedExactly)
{
    auto& done = View("Done", {"Done"});
    auto& container = Container({&done}, "Done");
    container.SetState("done");
    EXPECT_FALSE(done.GameObject().ActiveSelf()) << "\"done\" must not show a view listed for \"Done\"";
    container.SetState("Done ");
    EXPECT_FALSE(done.GameObject().ActiveSelf());
    // The exact name shows the view again, so the two hidden results came from the comparison and
    // not from a lost view.
    container.SetState("Done");
    EXPECT_TRUE(done.GameObject().ActiveSelf());
    EXPECT_EQ(container.State(), "Done");
}

TEST_F(StateViewContainerTests, AssigningTheSameStateAgainNotifiesAgain)
{
    auto& done = View("Done", {"Done"});
    auto& container = Container({&done}, "Done");
    // Hidden behind the container's back: its state is still "Done", so a SetState that skipped
    // equal values would leave the view hidden.
    done.GameObject().SetActive(false);
    container.SetState("Done");
    EXPECT_TRUE(done.GameObject().ActiveSelf()) << "every assignment of State re-applies it";
}

TEST_F(StateViewContainerTests, SkipsEmptyAndDestroyedViews)
{
    auto& first = View("First", {"Prepare"});
    auto& gone = View("Gone", {"Prepare"});
    auto& last = View("Last", {"Prepare"});
    // No view here lists "Empty", so the views start hidden and what is shown later comes from
    // SetState.
    auto& container = Container({&first, nullptr, &gone, &last}, "Empty");
    engine::Object::Destroy(&gone.GameObject());
    // The step carries out the destruction. After it the reference gone must not be used, and the
    // container holds a handle to nothing.
    Runtime.Step(1.0f / 60.0f);

    container.SetState("Prepare");
    EXPECT_TRUE(first.GameObject().ActiveSelf());
    EXPECT_TRUE(last.GameObject().ActiveSelf()) << "views after a destroyed one are still notified";
}

} // namespace
