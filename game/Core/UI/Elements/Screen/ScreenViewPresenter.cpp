#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

#include <stdexcept>

namespace Core::UI::Elements::Screen
{

Screen::ScreenView* ScreenViewPresenter::ScreenView() const { return dynamic_cast<Screen::ScreenView*>(View.Get()); }

void ScreenViewPresenter::BindView()
{
    Screen::ScreenView* view = ScreenView();
    if (view == nullptr)
    {
        throw std::logic_error("the view of a ScreenViewPresenter must be a ScreenView; put a ScreenView at the root of "
                               "the template '" +
                               TemplateAddress() + "'");
    }
    if (engine::ui::Button* veil = view->Veil())
    {
        // The view's own class decides how it closes.
        const engine::Handle<Screen::ScreenView> target(view);
        veil->OnClick.AddListener([target] {
            if (target)
            {
                target->Close();
            }
        });
    }
}

} // namespace Core::UI::Elements::Screen
