/*
 * Checks which object a click reaches and in what order canvases draw. The helpers build canvases,
 * rectangles and counting buttons on a 1920 by 1080 screen, and Click queues a pointer click and
 * runs a frame to deliver it. Most buttons are stacked on the screen's centre on purpose, so the
 * click counters show which one won.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine::ui;

class UiSystemTests : public support::UiFixture
{
protected:
    engine::GameObject& MakeCanvas(const char* name, int sortingOrder, bool raycaster = true)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        // Without a raycaster the canvas still exists but its graphics cannot be hit, which one
        // test relies on.
        if (raycaster)
        {
            object.AddComponent<GraphicRaycaster>();
        }
        return object;
    }

    // With the default position the rectangle sits in the middle of its parent. Positions have y
    // pointing up, unlike the screen points given to Click.
    engine::GameObject& MakeRect(engine::GameObject& parent, const char* name, engine::Vector2 position = {},
                                 engine::Vector2 size = {200.0f, 100.0f})
    {
        engine::GameObject& object = engine::GameObject::Create(name, &parent.Transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    // A button with an image, counting its clicks.
    Button& MakeButton(engine::GameObject& parent, const char* name, int& clicks,
                       engine::Vector2 position = {})
    {
        engine::GameObject& object = MakeRect(parent, name, position);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The counter is captured by reference and must live as long as the button can be clicked.
        button.OnClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Click(engine::Vector2 screen)
    {
        // Queueing alone does nothing visible; the click is handled during the frame.
        engine::PointerInput::QueueClick(screen);
        Frame();
    }

    static constexpr engine::Vector2 CENTRE{960.0f, 540.0f};
};

TEST_F(UiSystemTests, AClickGoesToTheTopmostTargetByCanvasOrderThenHierarchy)
{
    int high = 0;
    int low = 0;
    int lowerSibling = 0;
    int upperSibling = 0;
    // The higher canvas is created first, so creation order would pick the wrong one.
    engine::GameObject& top = MakeCanvas("Top", 5);
    engine::GameObject& bottom = MakeCanvas("Bottom", 0);
    MakeButton(top, "High", high);
    MakeButton(bottom, "Low", low);
    MakeButton(bottom, "LowerSibling", lowerSibling, {500.0f, 0.0f});
    MakeButton(bottom, "UpperSibling", upperSibling, {500.0f, 0.0f});

    Click(CENTRE);
    // The sibling buttons cover x from 1360 to 1560, clear of the pair in the centre at 860 to
    // 1060, so the two clicks test separate rules.
    Click({CENTRE.x + 500.0f, CENTRE.y});
    EXPECT_EQ(high, 1) << "the canvas with the higher sorting order is on top, whatever the creation order";
    EXPECT_EQ(low, 0);
    EXPECT_EQ(upperSibling, 1) << "in one canvas the later sibling is on top";
    EXPECT_EQ(lowerSibling, 0);
}

TEST_F(UiSystemTests, ANonInteractableButtonOnTopTakesTheClickAndDoesNothing)
{
    int top = 0;
    int below = 0;
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "Below", below);
    MakeButton(canvas, "Top", top).SetInteractable(false);
    Click(CENTRE);
    EXPECT_EQ(top, 0) << "a non-interactable button does nothing";
    EXPECT_EQ(below, 0) << "and the button under it does not get the click either";
}

TEST_F(UiSystemTests, ABackdropSwallowsClicksAndANonTargetLetsThemThrough)
{
    int clicks = 0;
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "Button", clicks);
    engine::GameObject& popup = MakeCanvas("Popup", 1);
    // The popup canvas has a raycaster and lies above the button, so only the raycast target flag
    // lets this click pass.
    engine::GameObject& glass = MakeRect(popup, "Glass");
    glass.AddComponent<Image>().SetRaycastTarget(false);
    Click(CENTRE);
    EXPECT_EQ(clicks, 1) << "a graphic that is not a raycast target lets the click through";

    engine::GameObject& veil = MakeRect(popup, "Veil", {}, {1920.0f, 1080.0f});
    // Fully transparent, yet still a raycast target: what counts for a hit is the flag, not the
    // colour.
    veil.AddComponent<Image>().SetColor(Color::Clear());
    Click(CENTRE);
    EXPECT_EQ(clicks, 1) << "an invisible backdrop still stops the click";
    // Dispatches directly, without a frame, to learn which object took the click.
    EXPECT_EQ(UiSystem::DispatchClick(CENTRE), &veil);
}

TEST_F(UiSystemTests, AClickOnALabelReachesItsButtonWithThePointerStream)
{
    int clicks = 0;
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    Button& button = MakeButton(canvas, "Button", clicks);
    // The label is as large as the button and lies on top of it, so the click hits the text first
    // and has to travel up to the parent.
    engine::GameObject& label = MakeRect(button.GameObject(), "Label");
    label.AddComponent<Text>().SetText("Play");
    std::vector<PointerEventData> stream;
    button.PointerClicked.Add([&](const PointerEventData& click) { stream.push_back(click); });
    // Ten pixels off centre, so that the position in the event must be the pointer's and not the
    // middle of the button.
    Click({CENTRE.x + 10.0f, CENTRE.y});
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(stream.size(), 1u);
    EXPECT_EQ(stream[0].Position, engine::Vector2(CENTRE.x + 10.0f, CENTRE.y));
    EXPECT_EQ(stream[0].Frame, Runtime.Clock().FrameCount());
}

TEST_F(UiSystemTests, ACanvasWithoutARaycasterIsNotHit)
{
    int clicks = 0;
    engine::GameObject& canvas = MakeCanvas("Canvas", 0, false);
    MakeButton(canvas, "Button", clicks);
    Click(CENTRE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiSystemTests, ANestedCanvasWithOverrideSortingDrawsAndTakesClicksByItsOwnOrder)
{
    int raised = 0;
    int middle = 0;
    engine::GameObject& base = MakeCanvas("Base", 0);
    engine::GameObject& nested = MakeRect(base, "Nested", {}, {400.0f, 400.0f});
    // The nested canvas gets no raycaster of its own; the one on Base is the only one above its
    // button.
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    nestedCanvas.SetOverrideSorting(true);
    // With the override the orders are 10 for Nested, 5 for Over and 0 for Base.
    nestedCanvas.SetSortingOrder(10);
    MakeButton(nested, "Raised", raised);
    engine::GameObject& over = MakeCanvas("Over", 5);
    MakeButton(over, "Middle", middle);
    Click(CENTRE);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(middle, 0);

    // Nested now falls back to Base's order of 0, below the 5 of Over.
    nestedCanvas.SetOverrideSorting(false);
    Click(CENTRE);
    EXPECT_EQ(middle, 1) << "without override sorting the nested canvas draws with its parent";
    const DrawList list = UiSystem::BuildDrawList();
    ASSERT_FALSE(list.Commands.empty());
    // The list is drawn from back to front, so its last command belongs to the topmost graphic,
    // the Middle button.
    EXPECT_EQ(&list.Commands.back().Source->GameObject(), &over.Transform().GetChild(0).GameObject());
}

TEST_F(UiSystemTests, TheLocatorGivesTheScreenCentreOfAnActiveObject)
{
    int clicks = 0;
    engine::GameObject& canvas = MakeCanvas("Canvas", 0);
    Button& button = MakeButton(canvas, "Button", clicks, {100.0f, 200.0f});
    const auto centre = engine::PointerInput::ScreenCentreOf(button.GameObject());
    ASSERT_TRUE(centre.has_value());
    // x is 960 + 100 and y is 540 - 200.
    EXPECT_EQ(*centre, engine::Vector2(1060.0f, 340.0f)) << "y points up in the canvas and down on screen";
    button.GameObject().SetActive(false);
    EXPECT_FALSE(engine::PointerInput::ScreenCentreOf(button.GameObject()).has_value());
}

} // namespace
