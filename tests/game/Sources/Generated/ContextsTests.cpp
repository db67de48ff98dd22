/*
 * Checks how the shared Contexts object is made, listed and reset. The instance is static state,
 * so the fixture drops it before and after each test; no test then sees entities or numbering left
 * by another.
 */
#include "game/Sources/Generated/Contexts.h"

#include <gtest/gtest.h>

namespace
{

class ContextsTests : public ::testing::Test
{
protected:
    void SetUp() override { Contexts::SetSharedInstance(nullptr); }
    void TearDown() override { Contexts::SetSharedInstance(nullptr); }
};

TEST_F(ContextsTests, TheSharedInstanceIsMadeOnFirstReadAndKept)
{
    const std::shared_ptr<Contexts> first = Contexts::sharedInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Contexts::sharedInstance(), first);
    EXPECT_EQ(first->game->Name(), "Game");
    EXPECT_EQ(first->input->Name(), "Input");
    EXPECT_EQ(first->input->TotalComponents(), 0);
}

TEST_F(ContextsTests, AllContextsIsANewListOfGameThenInput)
{
    const auto& contexts = Contexts::sharedInstance();
    auto first = contexts->allContexts();
    const auto second = contexts->allContexts();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], contexts->game);
    EXPECT_EQ(first[1], contexts->input);
    first.pop_back();
    EXPECT_EQ(second.size(), 2u) << "each read is a list of its own";
}

TEST_F(ContextsTests, ResetEmptiesTheWorldsAndRestartsNumbering)
{
    const auto& contexts = Contexts::sharedInstance();
    contexts->game->CreateEntity();
    contexts->game->CreateEntity();
    contexts->Reset();
    EXPECT_EQ(contexts->game->Count(), 0);
    // The two entities made above were numbered before the reset, so an index of 0 here shows that
    // the counter began again instead of going on to 2.
    EXPECT_EQ(contexts->game->CreateEntity().CreationIndex(), 0);
}

} // namespace
