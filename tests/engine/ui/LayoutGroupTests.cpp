/*
 * Checks where a layout group puts its children. The fixture builds a canvas holding a 500 by 200
 * row with a spacing of 10; tests add children, run the layout and read local positions. Those
 * positions are the children's centres measured from the middle of the row, with y pointing up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine::ui;

class LayoutGroupTests : public support::UiFixture
{
protected:
    LayoutGroupTests()
    {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        engine::GameObject& row = engine::GameObject::Create("Row", &canvas.Transform());
        row.AddComponent<RectTransform>().SetSizeDelta({500.0f, 200.0f});
        Group = &row.AddComponent<LayoutGroup>();
        Group->SetSpacing(10.0f);
        Row = &row;
    }

    // Adds a child at the end of the row. Creation order is therefore the order in which the group
    // lines the children up.
    RectTransform& Child(const char* name, engine::Vector2 size)
    {
        engine::GameObject& child = engine::GameObject::Create(name, &Row->Transform());
        auto& rect = child.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    engine::GameObject* Row = nullptr;
    LayoutGroup* Group = nullptr;
};

TEST_F(LayoutGroupTests, AHorizontalRowIsCentredAndSkipsInactiveChildren)
{
    RectTransform& a = Child("A", {100.0f, 100.0f});
    RectTransform& hidden = Child("Hidden", {100.0f, 100.0f});
    hidden.GameObject().SetActive(false);
    RectTransform& b = Child("B", {100.0f, 50.0f});
    RectTransform& c = Child("C", {100.0f, 100.0f});
    // Three active children and two gaps take 3 * 100 + 2 * 10 = 320, so the row starts at -160
    // and the first centre is at -110. Counting the hidden child would make it 430 and shift all
    // of them.
    UiSystem::Layout();
    EXPECT_FLOAT_EQ(a.Transform().LocalPosition().x, -110.0f);
    EXPECT_FLOAT_EQ(b.Transform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(c.Transform().LocalPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(b.Transform().LocalPosition().y, 0.0f) << "middle alignment centres across the row";
}

TEST_F(LayoutGroupTests, AVerticalColumnRunsDownFromTheUpperLeft)
{
    Group->SetAxis(LayoutAxis::Vertical);
    Group->SetChildAlignment(TextAnchor::UpperLeft);
    RectTransform& first = Child("First", {200.0f, 40.0f});
    RectTransform& second = Child("Second", {100.0f, 60.0f});
    // The upper left corner is (-250, 100). The first centre is half a child in from it, at (-150,
    // 80); the second is at x = -250 + 50 and y = 20.
    UiSystem::Layout();
    EXPECT_FLOAT_EQ(first.Transform().LocalPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(first.Transform().LocalPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(second.Transform().LocalPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(second.Transform().LocalPosition().y, 100.0f - 40.0f - 10.0f - 30.0f);
}

TEST_F(LayoutGroupTests, InstancesMadeUnderTheGroupLineUpAsTheyComplete)
{
    // Lays the group out while it is still empty, so the coins have to bring the layout back
    // themselves.
    UiSystem::Layout();
    auto first = engine::assets::AssetLoader::InstantiateAsync("Templates/Coin", &Row->Transform());
    auto second = engine::assets::AssetLoader::InstantiateAsync("Templates/Coin", &Row->Transform());
    Frame();
    ASSERT_TRUE(first.Succeeded() && second.Succeeded());
    // Centres 58 apart fit a coin 48 wide plus the spacing of 10.
    EXPECT_FLOAT_EQ(first.Result()->Transform().LocalPosition().x, -29.0f);
    EXPECT_FLOAT_EQ(second.Result()->Transform().LocalPosition().x, 29.0f);
}

} // namespace
