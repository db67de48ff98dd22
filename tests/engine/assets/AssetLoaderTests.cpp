/*
 * Exercises asynchronous instantiation and scene loading frame by frame. A request returns a
 * pending handle, a later Frame() builds the template or scene, and then the handle's callbacks
 * run or the coroutine awaiting it resumes. The wait can also end through a release, a change of
 * scene, a template that cannot be built or the end of the runtime. Most tests share the fixture's
 * Runtime and its active scene; the last one makes its own Runtime, so that the handles can
 * outlive it.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using engine::assets::AssetLoader;
using engine::assets::OperationStatus;

class AssetLoaderTests : public support::UiFixture
{
protected:
    engine::GameObject& Parent()
    {
        engine::GameObject& parent = engine::GameObject::Create("Parent");
        parent.AddComponent<engine::ui::RectTransform>();
        return parent;
    }
};

TEST_F(AssetLoaderTests, InstantiationCompletesOnALaterFrameWithCallbacksInAttachOrder)
{
    std::vector<int> order;
    auto handle = AssetLoader::InstantiateAsync("Templates/Card");
    handle.AddCompletionCallback([&] { order.push_back(1); });
    handle.AddCompletionCallback([&] {
        order.push_back(2);
        // A fatal assertion returns from this lambda only, which is enough to keep the next line
        // from dereferencing null; the test body itself goes on.
        ASSERT_NE(handle.Result(), nullptr);
        EXPECT_TRUE(handle.Result()->GetComponent<support::Probe>()->AwokeWithReferences)
            << "the template should have woken before the callbacks run";
    });
    handle.AddCompletionCallback([&] { order.push_back(3); });
    EXPECT_FALSE(handle.IsDone()) << "nothing completes inside the call";
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty());

    Frame();
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // No Frame() follows, so the 4 can only come from inside this call.
    handle.AddCompletionCallback([&] { order.push_back(4); });
    EXPECT_EQ(order.back(), 4) << "a callback attached after completion runs at once";
}

TEST_F(AssetLoaderTests, ARequestMadeDuringAFrameCompletesOnTheNextOne)
{
    // A default handle is not valid, and the hook uses that as its "not requested yet" mark, so
    // two frames make one request.
    engine::assets::InstantiationHandle handle;
    const auto hook = Runtime.AddHook(engine::FramePhase::Update, [&] {
        if (!handle.IsValid())
        {
            handle = AssetLoader::InstantiateAsync("Templates/Coin");
        }
    });
    Frame();
    EXPECT_FALSE(handle.IsDone()) << "a request of frame 1 should not complete in frame 1";
    Frame();
    EXPECT_TRUE(handle.Succeeded());
    // The hook captures the local handle by reference, and the fixture's Runtime outlives this
    // body, so the hook has to go first.
    Runtime.RemoveHook(hook);
}

TEST_F(AssetLoaderTests, UnderAParentInLocalSpaceOrAtAWorldPosition)
{
    engine::GameObject& parent = Parent();
    // The offset keeps local and world space apart: a world position of (100, 200) wrongly taken
    // as local would end up at (600, 500).
    parent.Transform().SetLocalPosition({500.0f, 300.0f, 0.0f});
    auto local = AssetLoader::InstantiateAsync("Templates/Card", &parent.Transform());
    auto placed = AssetLoader::InstantiateAsync("Templates/Card", {100.0f, 200.0f, 0.0f},
                                                engine::Quaternion::Identity(), &parent.Transform());
    Frame();
    ASSERT_TRUE(local.Succeeded() && placed.Succeeded());
    EXPECT_EQ(local.Result()->Parent(), &parent);
    EXPECT_EQ(local.Result()->GetComponent<engine::ui::RectTransform>()->AnchoredPosition(),
              engine::Vector2(0.0f, 40.0f))
        << "the template's authored position applies in the parent's space";
    EXPECT_EQ(placed.Result()->Transform().Position(), engine::Vector3(100.0f, 200.0f, 0.0f));
    // The second frame gives the layout another chance to move the object after it was placed.
    Frame();
    EXPECT_EQ(placed.Result()->Transform().Position(), engine::Vector3(100.0f, 200.0f, 0.0f))
        << "the layout must not move an object placed at a world position";
}

TEST_F(AssetLoaderTests, ACompletionAfterItsParentOrSceneEndedBuildsNothing)
{
    // The scene's builder does nothing, so a root object found there later could only come from
    // one of the two pending requests.
    Runtime.Scenes().RegisterScene("Other", [](engine::Scene&) {});
    engine::GameObject& parent = Parent();
    auto underParent = AssetLoader::InstantiateAsync("Templates/Card", &parent.Transform());
    auto atRoot = AssetLoader::InstantiateAsync("Templates/Card");
    bool ran = false;
    atRoot.AddCompletionCallback([&] { ran = true; });
    // Loading comes before any Frame(), so both requests are still pending when the scene they
    // were made in ends.
    Runtime.Scenes().LoadScene("Other");
    Frame();
    EXPECT_EQ(underParent.Status(), OperationStatus::Canceled);
    EXPECT_EQ(atRoot.Status(), OperationStatus::Canceled);
    EXPECT_TRUE(ran) << "whoever waits still hears of the cancellation";
    EXPECT_EQ(atRoot.Result(), nullptr);
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty()) << "nothing is built in the new scene";
}

TEST_F(AssetLoaderTests, ReleasingAPendingHandleCancelsItAndADoneOneDestroysTheObject)
{
    std::vector<OperationStatus> heard;
    auto pending = AssetLoader::InstantiateAsync("Templates/Coin");
    // Recording the status from inside the callback shows that the handle is already Canceled when
    // its waiters are told, not just afterwards.
    pending.AddCompletionCallback([&] { heard.push_back(pending.Status()); });
    pending.Release();
    EXPECT_EQ(heard, std::vector<OperationStatus>{OperationStatus::Canceled})
        << "whoever waits hears of it at once";
    EXPECT_TRUE(pending.IsCancelled());
    auto done = AssetLoader::InstantiateAsync("Templates/Coin");
    // This frame would also complete the released request if it were still queued; that would show
    // as a second entry in heard and a second root object.
    Frame();
    EXPECT_EQ(heard.size(), 1u) << "the callbacks run once";
    ASSERT_TRUE(done.Succeeded());
    EXPECT_EQ(Runtime.Scenes().ActiveScene().RootObjects().size(), 1u) << "only the second coin is built";
    done.Release();
    // Destruction waits for the end of a frame, so the result is read after one.
    Frame();
    EXPECT_EQ(done.Result(), nullptr) << "a released instance is destroyed";
}

TEST_F(AssetLoaderTests, AFailedInstantiationIsLoggedAndReported)
{
    // The capture has to exist before Frame(), because the error is logged while the request is
    // carried out, not when it is made.
    engine::LogCapture log;
    auto handle = AssetLoader::InstantiateAsync("Templates/BrokenReference");
    Frame();
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_NE(handle.Error().find("Panel/Missing"), std::string::npos) << handle.Error();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BrokenReference.json"));
    EXPECT_NE(handle.Failure(), nullptr);
}

// The handle is taken by value, so the coroutine keeps its own copy while suspended and a caller
// may pass a temporary. When the operation is cancelled, the task ends at the co_await and made is
// never read.
engine::Task<std::string> NameOfInstance(engine::assets::InstantiationHandle handle)
{
    engine::GameObject* made = co_await handle;
    co_return made->Name();
}

TEST_F(AssetLoaderTests, AHandleCanBeAwaited)
{
    auto task = NameOfInstance(AssetLoader::InstantiateAsync("Templates/Coin"));
    EXPECT_FALSE(task.IsDone());
    Frame();
    Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "Coin");
}

TEST_F(AssetLoaderTests, ATaskAwaitingAHandleReleasedWhilePendingEndsCancelled)
{
    auto handle = AssetLoader::InstantiateAsync("Templates/Coin");
    auto task = NameOfInstance(handle);
    ASSERT_FALSE(task.IsDone());
    // The coroutine awaits a copy of this handle. Copies share one operation, so releasing this
    // one ends the wait of the other.
    handle.Release();
    ASSERT_TRUE(task.IsDone()) << "the task does not wait for the end of the runtime";
    EXPECT_TRUE(task.IsCancelled());
    Frame();
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty()) << "nothing is built";
}

TEST_F(AssetLoaderTests, AnAuthoredSceneLoadsByAddressOnALaterFrame)
{
    auto handle = AssetLoader::LoadSceneAsync("Scenes/Demo");
    EXPECT_FALSE(handle.IsDone());
    Frame();
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), handle.Result());
    EXPECT_EQ(handle.Result()->Address(), "Scenes/Demo");
    EXPECT_FALSE(handle.Result()->RootObjects().empty());
}

// An operation still pending when its runtime ends never completes: it ends Canceled, its
// callbacks are not run (what they would touch has gone) and are let go of, even those that
// hold a copy of their own handle.
TEST(AssetLoaderRuntimeEndTests, AnOperationPendingWhenItsRuntimeEndsIsCanceledAndLetsGoOfItsCallbacks)
{
    // There is no fixture here, so the test points the catalog at the test assets itself and
    // resets it at the end; otherwise the setting would carry over into later tests.
    engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
    // The handles are declared outside the block, so that they can still be asked for their status
    // once the runtime is gone.
    engine::assets::InstantiationHandle instantiation;
    engine::assets::TextResourceHandle text;
    std::weak_ptr<int> token;
    bool ran = false;
    {
        engine::Runtime runtime;
        // The local strong reference ends with the block. After that, only a callback that was not
        // let go of could keep the token alive.
        const auto held = std::make_shared<int>(0);
        token = held;
        instantiation = AssetLoader::InstantiateAsync("Templates/Card");
        text = AssetLoader::LoadTextResourceAsync("ProductCatalog");
        // Each callback holds a copy of the handle it is attached to, so operation and callback
        // keep each other alive. Reference counting alone would not free such a ring; the
        // callbacks must be dropped when the runtime ends.
        instantiation.AddCompletionCallback([instantiation, held, &ran] { ran = true; });
        text.AddCompletionCallback([text, held, &ran] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(instantiation.Status(), OperationStatus::Canceled);
    EXPECT_EQ(text.Status(), OperationStatus::Canceled);
    EXPECT_EQ(instantiation.Result(), nullptr);
    EXPECT_TRUE(token.expired()) << "the callbacks should be let go of with the runtime";
    engine::assets::AssetCatalog::Reset();
}

} // namespace
