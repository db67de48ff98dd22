#include "game/Core/Game/UI/Common/ButtonTapAnimation.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Core::Game::UI::Common
{

void ButtonTapAnimation::Start()
{
    originalScale = Transform().LocalScale();
    if (!button)
    {
        // A pop without its button is authored data that cannot work; the rest of the screen can.
        engine::Log::Error("the ButtonTapAnimation on '" + GameObject().Path() +
                           "' has no button and will not pop; set its button in the template");
        return;
    }
    button->OnClick.AddListener(this, &ButtonTapAnimation::AnimateButton);
}

void ButtonTapAnimation::OnDisable()
{
    if (isAnimating)
    {
        Transform().SetLocalScale(originalScale);
        isAnimating = false;
    }
}

void ButtonTapAnimation::OnDestroy()
{
    if (engine::ui::Button* target = button.Get())
    {
        target->OnClick.RemoveListener(this, &ButtonTapAnimation::AnimateButton);
    }
}

void ButtonTapAnimation::AnimateButton()
{
    // A tap whose own action hid this object (a close button, a screen that goes) leaves
    // nothing to pop.
    if (!isAnimating && IsActiveAndEnabled())
    {
        StartRoutine(PopAnimation());
    }
}

engine::Routine ButtonTapAnimation::PopAnimation()
{
    isAnimating = true;
    // Each phase advances its timer before it scales, so it takes at least one frame and its
    // last step lands on the phase's end value.
    for (const auto& [from, to] : {std::pair{1.0f, POP_SCALE}, std::pair{POP_SCALE, 1.0f}})
    {
        float timer = 0.0f;
        while (timer < DURATION)
        {
            timer += engine::Time::DeltaTime();
            const float t = std::clamp(timer / DURATION, 0.0f, 1.0f);
            Transform().SetLocalScale(originalScale * (from + (to - from) * t));
            co_await engine::NextFrame();
        }
    }
    Transform().SetLocalScale(originalScale);
    isAnimating = false;
}

void ButtonTapAnimation::RegisterType(engine::assets::TypeRegistrar<ButtonTapAnimation>& type)
{
    type.Field("button", &ButtonTapAnimation::button);
}

} // namespace Core::Game::UI::Common
