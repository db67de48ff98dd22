#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui
{

class Graphic;

// Base of the widgets that take clicks (buttons, sliders): whether they are interactable, and
// the tint they give their target graphic: normal, briefly pressed after a click, and faded
// while not interactable. UiSystem routes a click on any raycast target to the nearest
// selectable at or above it; a selectable that is not interactable ignores it.
class Selectable : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<Selectable>& type);

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    [[nodiscard]] Color NormalColor() const { return _normalColor; }
    [[nodiscard]] Color PressedColor() const { return _pressedColor; }
    [[nodiscard]] Color DisabledColor() const { return _disabledColor; }
    // The tint shown now.
    [[nodiscard]] Color CurrentTint() const;

    // A click routed here by UiSystem. Does nothing unless active, enabled and interactable.
    void ReceiveClick(const PointerEventData& click);

    // How long the pressed tint stays after a click, in seconds of real time.
    static constexpr double PRESSED_TINT_SECONDS = 0.12;

protected:
    Selectable() = default;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // The widget's own answer to a click it accepted.
    virtual void HandleClick(const PointerEventData& click) = 0;
    void ApplyTint() const;
    void DescribeSelectable(nlohmann::ordered_json& state) const;

private:
    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    double _pressedUntil = -1.0;
};

} // namespace engine::ui
