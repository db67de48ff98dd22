/*
 * Fills the component registry with four UI classes, which has to happen before a scene or
 * template naming one is loaded.
 */
#include "game/Core/UI/UIComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"
#include "game/Core/UI/UIRoot.h"

namespace Core::UI
{

void UIComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    // The string is the key used in the files; changing it breaks those that hold the old name.
    ComponentRegistry::Register<Camera::UICamera>("UICamera");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<Elements::Base::ViewBase>("ViewBase");
    ComponentRegistry::Register<Elements::Screen::ScreenView>("ScreenView");
}

} // namespace Core::UI
