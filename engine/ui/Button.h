#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

// A clickable widget. OnClick runs its template-bound listeners, then those added in code, in
// the order added; RemoveAllListeners removes only the latter. PointerClicked is the stream of
// raw clicks with their position and time (the double tap of a container listens here). A
// click reaches neither while the button is not interactable.
//
//   button.OnClick.AddListener([] { ... });          // or OnClick.Add(this, &View::OnPlay)
//   co_await engine::ui::NextClick(button);          // a task waits for the next click
class Button final : public Selectable
{
public:
    using ButtonClickedEvent = UiEvent<>;

    static void RegisterType(assets::TypeRegistrar<Button>& type);

    ButtonClickedEvent OnClick;
    Event<const PointerEventData&> PointerClicked;

    // Clicks the button from code, as a pointer click at its centre would.
    void Press();

    void Describe(nlohmann::ordered_json& state) const override;

protected:
    void HandleClick(const PointerEventData& click) override;
};

} // namespace engine::ui
