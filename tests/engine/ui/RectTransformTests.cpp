/*
 * Checks how anchors, pivot, size and screen size become rectangles, and when a layout has to be
 * done again. The fixture hangs a bar from the top of a scaled canvas and lays it out once. Tests
 * then change something, call UiSystem::Layout and read the result. Transform positions have y
 * pointing up, while screen rectangles measure y down from the top.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace engine::ui;

class RectTransformTests : public support::UiFixture
{
protected:
    RectTransformTests() : CanvasObject(engine::GameObject::Create("Canvas"))
    {
        CanvasObject.AddComponent<RectTransform>();
        CanvasObject.AddComponent<Canvas>();
        CanvasObject.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
        engine::GameObject& bar = engine::GameObject::Create("TopBar", &CanvasObject.Transform());
        Bar = &bar.AddComponent<RectTransform>();
        // Both anchors lie on the top edge and span its width, so a size delta of 0 means full
        // width and 120 is the height. With the pivot on the bar's top edge, -10 leaves a gap of
        // 10 above it.
        Bar->SetAnchorMin({0.0f, 1.0f});
        Bar->SetAnchorMax({1.0f, 1.0f});
        Bar->SetPivot({0.5f, 1.0f});
        Bar->SetSizeDelta({0.0f, 120.0f});
        Bar->SetAnchoredPosition({0.0f, -10.0f});
        UiSystem::Layout();
    }
    engine::GameObject& CanvasObject;
    RectTransform* Bar = nullptr;
};

TEST_F(RectTransformTests, AnchorsFollowTheScreenAndKeepTheAnchoredPosition)
{
    ScreenRect rect = Bar->ScreenRectangle();
    EXPECT_FLOAT_EQ(rect.X, 0.0f);
    EXPECT_FLOAT_EQ(rect.Y, 10.0f);
    EXPECT_FLOAT_EQ(rect.Width, 1920.0f);
    EXPECT_FLOAT_EQ(rect.Height, 120.0f);

    engine::Screen::SetSize(1280, 720);
    UiSystem::Layout();
    rect = Bar->ScreenRectangle();
    // Width and height both shrink to 2/3, so the blend is 2/3 too: the gap becomes 6.67 and the
    // height 80 pixels. The anchored position is in canvas units and does not change.
    const float scale = 1280.0f / 1920.0f;
    EXPECT_NEAR(rect.Y, 10.0f * scale, 1e-3f) << "the bar stays hung from the top";
    EXPECT_NEAR(rect.Width, 1280.0f, 1e-3f);
    EXPECT_NEAR(rect.Height, 120.0f * scale, 1e-3f);
    EXPECT_EQ(Bar->AnchoredPosition(), engine::Vector2(0.0f, -10.0f));
}

TEST_F(RectTransformTests, TheTransformsWorldPositionIsTheOneSourceOfTruth)
{
    engine::GameObject& coin = engine::GameObject::Create("Coin", &Bar->Transform());
    coin.AddComponent<RectTransform>().SetSizeDelta({40.0f, 40.0f});
    UiSystem::Layout();
    coin.Transform().SetPosition({300.0f, 700.0f, 0.0f});
    // This second pass is the one that could put the coin back to its anchored place.
    UiSystem::Layout();
    EXPECT_EQ(coin.Transform().Position(), engine::Vector3(300.0f, 700.0f, 0.0f))
        << "layout keeps what game code set";
    const ScreenRect rect = coin.GetComponent<RectTransform>()->ScreenRectangle();
    EXPECT_FLOAT_EQ(rect.Centre().x, 300.0f);
    // A height of 700 above the bottom is 380 below the top of the 1080 screen.
    EXPECT_FLOAT_EQ(rect.Centre().y, 1080.0f - 700.0f);

    coin.Transform().SetParent(&CanvasObject.Transform());
    UiSystem::Layout();
    EXPECT_EQ(coin.Transform().Position(), engine::Vector3(300.0f, 700.0f, 0.0f))
        << "moving under another parent keeps the world position through the next layout";
}

TEST(CanvasScalerTests, TheFactorBlendsWidthAndHeightRatios)
{
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Canvas");
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    // Both ratios are equal here, so the result is the same for any blend.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(1280.0f, 720.0f), 1280.0f / 1920.0f);
    scaler.SetMatchWidthOrHeight(1.0f);
    // Matching height alone ignores the wider screen: 1080 / 1080 = 1.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(2400.0f, 1080.0f), 1.0f);
    scaler.SetMatchWidthOrHeight(0.5f);
    // The ratios are 2 and 0.5. Their even blend is geometric, sqrt(2 * 0.5) = 1; an arithmetic
    // mean would give 1.25.
    EXPECT_NEAR(scaler.ComputeScaleFactor(3840.0f, 540.0f), 1.0f, 1e-5f);
    scaler.SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    // In this mode the screen size plays no part and the set factor comes back as it is.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(100.0f, 100.0f), 2.0f);
}

} // namespace

namespace
{

// Layout passes over trees that did not change; every kind of change that moves rectangles
// brings its tree's layout back.
TEST_F(RectTransformTests, EachChangeThatMovesRectanglesIsLaidOutAgain)
{
    engine::GameObject& row = engine::GameObject::Create("Row", &Bar->Transform());
    auto& rowRect = row.AddComponent<RectTransform>();
    rowRect.SetAnchorMin({0.0f, 0.0f});
    rowRect.SetAnchorMax({1.0f, 1.0f});
    rowRect.SetSizeDelta({0.0f, 0.0f});
    // A cell stretched over the row learns the row's size only from a layout.
    engine::GameObject& cell = engine::GameObject::Create("Cell", &row.Transform());
    auto& cellRect = cell.AddComponent<RectTransform>();
    cellRect.SetAnchorMin({0.0f, 0.0f});
    cellRect.SetAnchorMax({1.0f, 1.0f});
    cellRect.SetSizeDelta({0.0f, 0.0f});
    UiSystem::Layout();
    ASSERT_FLOAT_EQ(cellRect.Size().x, 1920.0f);

    struct Change
    {
        const char* Name;
        std::function<void()> Apply;
        // The width expected after this change and all those before it, in canvas units. The
        // changes build on each other, so moving or removing one alters the numbers that follow.
        float RowWidth;
    };
    engine::GameObject* other = nullptr;
    const std::vector<Change> changes = {
        {"the parent's size",
         [&] {
             // The bar now covers half of 1920, and the row and its cell follow to 960.
             Bar->SetAnchorMax({0.5f, 1.0f});
         },
         960.0f},
        {"the row's own size",
         [&] {
             rowRect.SetSizeDelta({-60.0f, 0.0f});
         },
         900.0f},
        {"the row's anchors",
         [&] {
             // Half of the 960 bar less the 60 from the size delta: 480 - 60 = 420.
             rowRect.SetAnchorMax({0.5f, 1.0f});
         },
         420.0f},
        {"the screen", [&] { engine::Screen::SetSize(3840, 2160); }, 420.0f},
        {"the row switched off and on",
         [&] {
             row.SetActive(false);
             row.SetActive(true);
         },
         420.0f},
        {"a new parent",
         [&] {
             other = &engine::GameObject::Create("Other", &CanvasObject.Transform());
             auto& rect = other->AddComponent<RectTransform>();
             rect.SetSizeDelta({300.0f, 100.0f});
             // Settles the new parent first, so the move under it is the only change left for the
             // layout in the loop to notice.
             UiSystem::Layout();
             // The row keeps its anchors and size delta: 300 * 0.5 - 60 = 90.
             row.Transform().SetParent(&other->Transform());
         },
         90.0f},
    };
    for (const Change& change : changes)
    {
        change.Apply();
        UiSystem::Layout();
        EXPECT_FLOAT_EQ(cellRect.Size().x, change.RowWidth) << change.Name;
    }
}

} // namespace
