/*
 * Presses UI buttons and follows the tap animation through the scale of its object. The fixture
 * sets that scale to 2 before the first frame, so the animation takes 2 as the original and the
 * tests divide by it to get the factor. A Press makes the first step of the pop at once, with the
 * time of the last Frame, so the tests choose a frame length before they tap. The last two tests
 * change the button's listeners or destroy a pop, to check the link between the two.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "game/Core/Game/UI/Common/ButtonTapAnimation.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Core/UI/UIRoot.h"

#include <gtest/gtest.h>

namespace
{

class ButtonTapAnimationTests : public uitest::UIFrameworkFixture
{
protected:
    ButtonTapAnimationTests()
    {
        LoadScene("Scenes/TutorialFixture");
        _milk = &Find("Counter/MilkButton");
        // Set before the first frame, because the animation takes its original scale when it
        // starts. With 2, a pop that wrote 1.1 straight into the scale would read as 0.55 and be
        // noticed.
        _milk->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        Frame(); // the animation starts: it takes the scale and listens to its button
    }

    float Factor() const { return _milk->Transform().LocalScale().x / 2.0f; }
    void Press() { _milk->GetComponent<engine::ui::Button>()->Press(); }

    engine::GameObject* _milk = nullptr;
};

TEST_F(ButtonTapAnimationTests, AtSixtyFramesASecondThePopRisesToTheTopAndComesBackExactly)
{
    Frame(1.0f / 60.0f);
    Press();
    EXPECT_NEAR(Factor(), 1.0f + 0.1f / 6.0f, 1e-5f) << "the first step runs inside the tap";
    std::vector<float> factors{Factor()};
    for (int i = 0; i < 20 && factors.back() != 1.0f; ++i)
    {
        Frame(1.0f / 60.0f);
        factors.push_back(Factor());
        // By now five steps have run, the one in the tap and four frames, so at 0.1 / 6 a step the
        // factor is about 1.083 and still rising. A restart would drop it and break the sorted
        // check below.
        if (i == 3)
        {
            Press(); // ignored: a pop is running
        }
    }
    const float top = *std::max_element(factors.begin(), factors.end());
    EXPECT_FLOAT_EQ(top, 1.1f) << "the up phase ends on 1.1 exactly";
    EXPECT_TRUE(std::is_sorted(factors.begin(), std::max_element(factors.begin(), factors.end())))
        << "a tap during the pop does not restart it";
    EXPECT_EQ(factors.back(), 1.0f);
    EXPECT_EQ(_milk->Transform().LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f))
        << "the factor multiplies the object's own scale, and the original comes back exactly";
}

TEST_F(ButtonTapAnimationTests, AQuarterSecondFrameGivesOneStepPerPhase)
{
    // Longer than the whole up phase: at the rate of the test above 0.25 s would reach 1.25, so
    // the step has to stop at 1.1.
    Frame(0.25f);
    Press();
    EXPECT_FLOAT_EQ(Factor(), 1.1f) << "the up phase in one step";
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Factor(), 1.0f) << "the down phase in one step";
    Press(); // the frame after the last down step: still popping
    Frame(0.25f);
    EXPECT_EQ(_milk->Transform().LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    Frame(0.25f);
    EXPECT_EQ(Factor(), 1.0f) << "the tap before the end did not start a new pop";

    Press();
    EXPECT_FLOAT_EQ(Factor(), 1.1f) << "after the pop has ended a tap starts a new one";
}

TEST_F(ButtonTapAnimationTests, APopCutShortByHidingItsObjectLeavesTheOriginalScaleAndPopsAgain)
{
    Frame(1.0f / 60.0f);
    Press();
    Frame(1.0f / 60.0f);
    ASSERT_GT(Factor(), 1.0f);
    _milk->SetActive(false); // say its state view is hidden in the middle of the pop
    _milk->SetActive(true);
    EXPECT_EQ(_milk->Transform().LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f))
        << "no half-popped size is kept";
    // A pop still marked as running would swallow this tap, so the hiding must have ended it.
    Press();
    EXPECT_NEAR(Factor(), 1.0f + 0.1f / 6.0f, 1e-5f) << "the next tap starts a new pop";
}

TEST_F(ButtonTapAnimationTests, ATapWhoseOwnActionHidesThePopsObjectPopsNothingAndLogsNothing)
{
    // A close button's own listener hides its screen before the pop hears the tap.
    auto* button = _milk->GetComponent<engine::ui::Button>();
    // Listeners are called in the order they were added, so the pop is taken off and added again
    // behind the hiding listener.
    button->OnClick.RemoveListener(_milk->GetComponent<Core::Game::UI::Common::ButtonTapAnimation>(),
                                   &Core::Game::UI::Common::ButtonTapAnimation::AnimateButton);
    engine::GameObject* milk = _milk;
    // Captured by reference; it makes the listener hide the object once, so that the second Press
    // finds it shown and can pop.
    bool hidden = false;
    button->OnClick.AddListener([milk, &hidden] {
        if (!hidden)
        {
            hidden = true;
            milk->SetActive(false);
        }
    });
    button->OnClick.AddListener(_milk->GetComponent<Core::Game::UI::Common::ButtonTapAnimation>(),
                                &Core::Game::UI::Common::ButtonTapAnimation::AnimateButton);
    engine::LogCapture log;
    Press();
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "a hidden object has nothing to pop";
    _milk->SetActive(true);
    EXPECT_EQ(_milk->Transform().LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    Press();
    EXPECT_NEAR(Factor(), 1.0f + 0.1f / 6.0f, 1e-5f) << "shown again, it pops on the next tap";
}

TEST_F(ButtonTapAnimationTests, APopGoneBeforeItsButtonNoLongerListensToIt)
{
    engine::LogCapture log;
    engine::GameObject& panel =
        engine::assets::AssetLoader::Instantiate(engine::assets::AssetReference{"Templates/PopOnIcon"},
                                                 &Scene->Resolve<Core::UI::UIRoot>().Transform());
    Frame(); // both pops start
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopOnIcon/NoButton"))
        << "a pop without its button names its object and leaves the rest of the template working";
    auto& button = *panel.GetComponent<engine::ui::Button>();
    // Counted after the start, when the pops have added their listeners, so the difference below
    // is the destroyed one alone.
    const std::size_t listening = button.OnClick.ListenerCount();

    engine::Object::Destroy(&Find("PopOnIcon/Icon"));
    Frame();
    EXPECT_EQ(button.OnClick.ListenerCount(), listening - 1)
        << "the destroyed pop removes its click listener";
    button.Press(); // must reach no pop that is gone
    Frame();
}

} // namespace
