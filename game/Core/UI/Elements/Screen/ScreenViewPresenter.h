#pragma once

#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

namespace Core::UI::Elements::Screen
{

// The presenter of a screen that can be closed: a tap on its view's veil closes the view. Its
// BindView replaces the base one, so the view's button-press callback stays unconnected.
class ScreenViewPresenter : public Base::ViewPresenter<Screen::ScreenView>
{
public:
    using Base::ViewPresenter<Screen::ScreenView>::ViewPresenter;

protected:
    void BindView() override;
};

} // namespace Core::UI::Elements::Screen
