/*
 * Turns clicks from code or pointer into the button's two events. Press builds a click at the
 * rectangle's centre and sends it through ReceiveClick, the same entry ClickRouter uses, so both
 * kinds take one path.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

namespace engine::ui
{

void Button::RegisterType(assets::TypeRegistrar<Button>& type)
{
    type.Base<Selectable>().Field("OnClick", &Button::OnClick);
}

void Button::Press()
{
    PointerEventData click;
    if (const RectTransform* rect = GetComponent<RectTransform>())
    {
        click.Position = rect->ScreenRectangle().Centre();
    }
    click.Frame = Time::FrameCount();
    click.Time = Time::TimeSinceStart();
    ReceiveClick(click);
}

void Button::HandleClick(const PointerEventData& click)
{
    // Listeners of OnClick run before those of PointerClicked.
    OnClick.Invoke();
    PointerClicked.Raise(click);
}

void Button::Describe(nlohmann::ordered_json& state) const
{
    DescribeSelectable(state);
    state["listeners"] = OnClick.ListenerCount();
}

} // namespace engine::ui
