#pragma once

#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

namespace Core::UI::Elements::Screen
{

// The presenter of a screen that can be closed: a tap on its view's veil closes the view. Its
// BindView replaces the base one, so the view's button-press callback stays unconnected.
class ScreenViewPresenter : public Base::ViewPresenterBase
{
public:
    using Base::ViewPresenterBase::ViewPresenterBase;

    // View as a ScreenView; empty when the view is not one.
    [[nodiscard]] Screen::ScreenView* ScreenView() const;

protected:
    void BindView() override;
};

} // namespace Core::UI::Elements::Screen
