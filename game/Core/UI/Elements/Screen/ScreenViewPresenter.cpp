#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

namespace Core::UI::Elements::Screen
{

void ScreenViewPresenter::BindView()
{
    Screen::ScreenView& view = TypedView();
    if (engine::ui::Button* veil = view.Veil())
    {
        // The view's own class decides how it closes.
        const engine::Handle<Screen::ScreenView> target(&view);
        veil->OnClick.AddListener([target] {
            if (target)
            {
                target->Close();
            }
        });
    }
}

} // namespace Core::UI::Elements::Screen
