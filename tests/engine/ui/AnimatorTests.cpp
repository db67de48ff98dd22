/*
 * Runs an animator through timed states and checks what it does to the transform of its own
 * object. Make builds the object and fills the component from JSON, then a test steps the runtime
 * by hand and reads scale or position between the steps. The step lengths land on the peaks of
 * each motion, so the expected numbers follow from Duration and Amount.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::ui::AnimationKind;
using engine::ui::Animator;

// An animator whose states are set the way a template sets them.
class AnimatorTests : public support::UiFixture
{
protected:
    Animator& Make(const char* json)
    {
        engine::GameObject& object = engine::GameObject::Create("Animated");
        Animator& animator = object.AddComponent<Animator>();
        engine::assets::TypeRegistrar<Animator> registrar;
        Animator::RegisterType(registrar);
        engine::assets::ReadContext context("(test)");
        // The component is already on its object when its states are read into it.
        engine::assets::ReadFields(registrar.Fields(), &animator, nlohmann::json::parse(json), context);
        return animator;
    }
};

TEST_F(AnimatorTests, APopSwellsAndSettlesBackOnTheScaleItStartedFrom)
{
    Animator& animator =
        Make(R"({"States": [{"Name": "Pop", "Kind": "ScalePop", "Duration": 0.1, "Amount": 0.2}]})");
    animator.Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    animator.Play("Pop");
    // Half of the 0.1 duration, where the scale is 2.0 * (1 + 0.2) = 2.4.
    Runtime.Step(0.05f);
    EXPECT_NEAR(animator.Transform().LocalScale().x, 2.4f, 1e-4f)
        << "the middle of the pop is the full swell";
    // Takes the total to 0.11, past the end. The comparison is exact, so no remainder of the swell
    // may stay behind.
    Runtime.Step(0.06f);
    EXPECT_EQ(animator.Transform().LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(animator.CurrentState(), "Pop");
}

TEST_F(AnimatorTests, ABobKeepsTheGamesMovesAlongXAndTakesItsOffsetBackWhenStopped)
{
    Animator& animator = Make(R"({"DefaultState": "Walk",
        "States": [{"Name": "Walk", "Kind": "Bob", "Duration": 1.0, "Amount": 10}, {"Name": "Still"}]})");
    // Nothing calls Play here: DefaultState alone starts Walk.
    Runtime.Step(0.25f);
    EXPECT_NEAR(animator.Transform().LocalPosition().y, 10.0f, 1e-4f) << "a quarter of the bob is its top";
    animator.Transform().SetLocalPosition(animator.Transform().LocalPosition() +
                                          engine::Vector3(50.0f, 0.0f, 0.0f));
    // At 0.75 of the period the bob is at its lowest, -10, and the 50 added to x must not be
    // overwritten.
    Runtime.Step(0.5f);
    EXPECT_NEAR(animator.Transform().LocalPosition().x, 50.0f, 1e-4f);
    EXPECT_NEAR(animator.Transform().LocalPosition().y, -10.0f, 1e-4f);
    animator.Play("Still");
    EXPECT_NEAR(animator.Transform().LocalPosition().y, 0.0f, 1e-4f)
        << "the next state starts from the resting place";
}

TEST_F(AnimatorTests, AnUnknownStateIsAWarningAndChangesNothing)
{
    Animator& animator = Make(R"({"States": [{"Name": "Pop", "Kind": "ScalePop"}]})");
    engine::LogCapture log;
    animator.Play("PopGuestsCounter");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no state 'PopGuestsCounter'"));
    EXPECT_EQ(animator.CurrentState(), "");
}

} // namespace
