/*
 * Covers how scenes are loaded by registered name: what a load replaces, what survives it, what a
 * search finds and when components wake. SetUp registers two loader functions; LoadScene runs the
 * matching one, which fills the new scene through GameObject::Create. Objects marked with
 * KeepAcrossScenes move to a persistent scene and so escape the replacement. Where destruction
 * matters, a test steps the runtime before it looks.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace
{

class Marker : public engine::Component
{
};

class SceneManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Runtime.Scenes().RegisterScene("First", [](engine::Scene&) {
            engine::GameObject::Create("Kept").AddComponent<Marker>();
            engine::GameObject::Create("Dropped").AddComponent<Marker>();
        });
        Runtime.Scenes().RegisterScene("Second", [](engine::Scene&) {
            auto& root = engine::GameObject::Create("SecondRoot");
            // A child, so it does not count among the roots: Second has exactly one.
            engine::GameObject::Create("Inactive", &root.Transform()).SetActive(false);
        });
    }
    engine::Runtime Runtime;
};

TEST_F(SceneManagerTests, SingleLoadReplacesEverythingButObjectsKeptAcrossScenes)
{
    engine::Scene& first = Runtime.Scenes().LoadScene("First");
    ASSERT_EQ(first.RootObjects().size(), 2u);
    engine::GameObject* kept = first.RootObjects()[0];
    kept->KeepAcrossScenes();
    // Index 0 now means Dropped, because keeping the first object took it out of this scene's root
    // list. The handle turns false once its object is destroyed, which makes it fit to ask after
    // the load.
    engine::Handle<engine::GameObject> dropped(first.RootObjects()[0]);

    engine::Scene& second = Runtime.Scenes().LoadScene("Second");
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), &second);
    Runtime.Step(0.016f);

    EXPECT_FALSE(dropped) << "the previous scene's objects are destroyed";
    EXPECT_FALSE(kept->IsDestroyed()) << "an object kept across scenes survives the load";
    EXPECT_EQ(Runtime.Scenes().PersistentScene().RootObjects().size(), 1u);
    EXPECT_EQ(second.RootObjects().size(), 1u);
}

TEST_F(SceneManagerTests, FindComponentsSeesActiveObjectsOfLoadedScenesOnly)
{
    Runtime.Scenes().LoadScene("First");
    Runtime.Scenes().ActiveScene().RootObjects()[0]->KeepAcrossScenes();
    // Kept has already left the list, so this deactivates Dropped. The default search then finds
    // only the kept marker, and passing true includes the inactive one as well.
    Runtime.Scenes().ActiveScene().RootObjects()[0]->SetActive(false);
    EXPECT_EQ(Runtime.Scenes().FindComponents<Marker>().size(), 1u);
    EXPECT_EQ(Runtime.Scenes().FindComponents<Marker>(true).size(), 2u);

    Runtime.Scenes().LoadScene("Second");
    EXPECT_EQ(Runtime.Scenes().FindComponents<Marker>().size(), 1u)
        << "objects of an unloading scene are not found, the kept one is";
}

TEST_F(SceneManagerTests, UnknownAddressFailsAndKeepsTheCurrentScene)
{
    engine::Scene& first = Runtime.Scenes().LoadScene("First");
    EXPECT_THROW(Runtime.Scenes().LoadScene("Nowhere"), engine::SceneNotFound);
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), &first);
    // A frame is run so that any destruction wrongly queued by the failed load would take effect
    // before the roots are counted.
    Runtime.Step(0.016f);
    EXPECT_EQ(first.RootObjects().size(), 2u);
}

TEST_F(SceneManagerTests, SceneBuiltRunsBeforeAnythingWakes)
{
    struct Waker : engine::Component
    {
        bool* Woke = nullptr;
        void Awake() override { *Woke = true; }
    };
    bool woke = false;
    // Starts as true so that the test also fails if the SceneBuilt handler is never called.
    bool wokeBeforeBuilt = true;
    // Woke is set only after AddComponent has returned. This relies on Awake being held back until
    // the loader is done; an immediate Awake would write through a null pointer.
    Runtime.Scenes().RegisterScene(
        "W", [&](engine::Scene&) { engine::GameObject::Create("W").AddComponent<Waker>().Woke = &woke; });
    Runtime.Scenes().SceneBuilt.Add([&](engine::Scene&) { wokeBeforeBuilt = woke; });
    Runtime.Scenes().LoadScene("W");
    EXPECT_FALSE(wokeBeforeBuilt);
    EXPECT_TRUE(woke);
}

} // namespace
