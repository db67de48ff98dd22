/*
 * Checks a slider's value, its change event and its answer to clicks. The fixture puts a slider
 * 400 wide in the middle of a canvas with a raycaster and collects each value the event raises.
 * Tests set the value from code or queue a click and run a frame, then compare the value with the
 * collected changes.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine::ui;

class SliderTests : public support::UiFixture
{
protected:
    SliderTests()
    {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        engine::GameObject& object = engine::GameObject::Create("Slider", &canvas.Transform());
        object.AddComponent<RectTransform>().SetSizeDelta({400.0f, 40.0f});
        // The image gives the slider a graphic for clicks to hit.
        object.AddComponent<Image>();
        Subject = &object.AddComponent<Slider>();
        Subject->OnValueChanged.AddListener([this](float value) { Changes.push_back(value); });
    }
    Slider* Subject = nullptr;
    std::vector<float> Changes;
};

TEST_F(SliderTests, ValueChangedIsRaisedOnlyOnARealChange)
{
    Subject->SetValue(0.5f);
    Subject->SetValue(0.5f);
    // Clamped to the maximum of 1, which is a change from 0.5. The 7 after it is clamped to the
    // same 1 and raises nothing.
    Subject->SetValue(2.0f);
    Subject->SetValue(7.0f);
    Subject->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(Changes, (std::vector<float>{0.5f, 1.0f}))
        << "equal values and clamped repeats are not changes";
    EXPECT_FLOAT_EQ(Subject->Value(), 0.1f);
}

TEST_F(SliderTests, WholeNumbersAndRangeChangesClampTheValue)
{
    Subject->SetMaxValue(10.0f);
    Subject->SetWholeNumbers(true);
    Subject->SetValue(3.6f);
    EXPECT_FLOAT_EQ(Subject->Value(), 4.0f);
    // Lowering the maximum pulls the value from 4 to 2 and raises the event, though nobody set the
    // value.
    Subject->SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(Subject->Value(), 2.0f);
    EXPECT_EQ(Changes, (std::vector<float>{4.0f, 2.0f}));
}

TEST_F(SliderTests, AClickSetsTheValueAtThePointClicked)
{
    // The slider's left edge is at 960 - 200 = 760, so this point is 300 / 400 = 0.75 along it.
    engine::PointerInput::QueueClick({760.0f + 300.0f, 540.0f});
    Frame();
    EXPECT_FLOAT_EQ(Subject->Value(), 0.75f);
    ASSERT_EQ(Changes.size(), 1u);
    Subject->SetInteractable(false);
    // The left edge stands for 0, so an accepted click would show in the value.
    engine::PointerInput::QueueClick({760.0f, 540.0f});
    Frame();
    EXPECT_FLOAT_EQ(Subject->Value(), 0.75f) << "a non-interactable slider keeps its value";
}

} // namespace
