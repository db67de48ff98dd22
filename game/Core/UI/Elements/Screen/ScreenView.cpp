/*
 * Describes the screen view to the type registrar.
 */
#include "game/Core/UI/Elements/Screen/ScreenView.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::UI::Elements::Screen
{

void ScreenView::RegisterType(engine::assets::TypeRegistrar<ScreenView>& type)
{
    // Base names ViewBase, whose own registration supplies PlayButtonSound.
    type.Base<Base::ViewBase>().Field("Veil", &ScreenView::_veil);
}

} // namespace Core::UI::Elements::Screen
