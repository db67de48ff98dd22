#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

namespace Core::UI::Elements::Screen
{

// The view of a screen that can be closed, optionally by a tap on its backdrop (the veil).
class ScreenView : public Base::ViewBase
{
public:
    // The backdrop button behind the screen; empty when the template sets none.
    [[nodiscard]] engine::ui::Button* Veil() const { return _veil.Get(); }

    static void RegisterType(engine::assets::TypeRegistrar<ScreenView>& type);

private:
    engine::Handle<engine::ui::Button> _veil;
};

} // namespace Core::UI::Elements::Screen
