/*
 * Loads text resources asynchronously and follows the handle to each of its ends: success, an
 * unknown name and a release. The load completes in the Frame() after the request, and the
 * completion callbacks hear of failure and cancellation as well as success. The text belongs to
 * the operation behind the handle, so a reader, the coroutine included, has to keep a handle while
 * it uses the text.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using engine::assets::AssetLoader;
using engine::assets::OperationStatus;
using engine::assets::TextResourceHandle;

class TextResourceLoadTests : public support::UiFixture
{
};

TEST_F(TextResourceLoadTests, ATextLoadsOnTheNextFrameAndNotifiesItsCompletion)
{
    auto handle = AssetLoader::LoadTextResourceAsync("ProductCatalog");
    std::string seen;
    // The result is read inside the callback, so seen also proves that the text is there when the
    // callback runs; "none" would mean it came too early.
    handle.AddCompletionCallback(
        [&] { seen = handle.Result() != nullptr ? handle.Result()->Text() : "none"; });
    EXPECT_FALSE(handle.IsDone()) << "nothing completes inside the call";
    Frame();
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(seen, AssetLoader::LoadTextResource("ProductCatalog"))
        << "the same text as the synchronous load";
    EXPECT_EQ(handle.Result()->Name(), "ProductCatalog");
}

TEST_F(TextResourceLoadTests, TheTextLivesAsLongAsAHandleDoes)
{
    TextResourceHandle kept;
    {
        auto handle = AssetLoader::LoadTextResourceAsync("ProductCatalog");
        // The first handle goes at the end of this block while the load is still pending, so only
        // the copy keeps the operation going.
        kept = handle;
    }
    Frame();
    ASSERT_TRUE(kept.Succeeded());
    EXPECT_NE(kept.Result()->Text().find("\"products\""), std::string::npos);
}

TEST_F(TextResourceLoadTests, AnUnknownNameFailsWithTheReason)
{
    engine::LogCapture log;
    auto handle = AssetLoader::LoadTextResourceAsync("NoSuchCatalog");
    bool notified = false;
    handle.AddCompletionCallback([&] { notified = true; });
    Frame();
    EXPECT_TRUE(notified) << "a failed load notifies its completion too";
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_NE(handle.Error().find("NoSuchCatalog"), std::string::npos) << handle.Error();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchCatalog"));
}

TEST_F(TextResourceLoadTests, AReleasedLoadEndsCancelledAndReadsNothing)
{
    auto handle = AssetLoader::LoadTextResourceAsync("ProductCatalog");
    // A counter rather than a flag, because a second notification after the release is just what
    // the later check looks for.
    int notified = 0;
    handle.AddCompletionCallback([&] { ++notified; });
    handle.Release();
    EXPECT_EQ(notified, 1) << "a released load ends at once, so that its waiters do not wait forever";
    EXPECT_EQ(handle.Status(), OperationStatus::Canceled);
    Frame();
    EXPECT_EQ(notified, 1) << "and the read that was under way ends nothing a second time";
    EXPECT_EQ(handle.Status(), OperationStatus::Canceled);
}

engine::Task<std::string> ReadCatalog()
{
    // The text belongs to the handle, so the task keeps the handle while it reads the text.
    const TextResourceHandle handle = AssetLoader::LoadTextResourceAsync("ProductCatalog");
    const engine::assets::TextResource* text = co_await handle;
    // The text is copied into the task's own result, which therefore stays valid after the
    // coroutine's handle is gone.
    co_return text->Text();
}

TEST_F(TextResourceLoadTests, ATaskAwaitsTheText)
{
    auto task = ReadCatalog();
    EXPECT_FALSE(task.IsDone());
    Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_NE(task.Result().find("coins_small"), std::string::npos);
}

} // namespace
