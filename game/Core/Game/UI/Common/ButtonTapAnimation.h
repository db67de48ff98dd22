#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"

namespace Core::Game::UI::Common
{

// Gives a button a short scale pop on every tap: up to 1.1 times the object's scale over
// 0.1 s, back down over 0.1 s, then the original scale exactly. Taps during a pop are ignored.
// The pop scales the object carrying this component, not necessarily the button's.
class ButtonTapAnimation : public engine::Component
{
public:
    void AnimateButton();
    engine::Routine PopAnimation();

    static void RegisterType(engine::assets::TypeRegistrar<ButtonTapAnimation>& type);

protected:
    void Start() override;
    // Disabling stops the pop's routine; the object gets its own scale back and the next tap
    // pops again, instead of keeping a half-popped size and ignoring every later tap.
    void OnDisable() override;
    // The button may sit on another object and outlive this one: its click must no longer reach
    // a pop that is gone.
    void OnDestroy() override;

private:
    static constexpr float DURATION = 0.1f;
    static constexpr float POP_SCALE = 1.1f;

    engine::Handle<engine::ui::Button> button;
    engine::Vector3 originalScale;
    bool isAnimating = false;
};

} // namespace Core::Game::UI::Common
