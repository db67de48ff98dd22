/*
 * Keeps a record of the screen size, compared on each update and rewritten only when either side
 * differs.
 */
#include "game/Core/UI/Camera/UICamera.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Application.h"

namespace Core::UI::Camera
{

void UICamera::Initialize() { _resolution = {engine::Screen::Width(), engine::Screen::Height()}; }

void UICamera::Resize() {}

void UICamera::Update()
{
    if (engine::Screen::Width() != _resolution.first || engine::Screen::Height() != _resolution.second)
    {
        _resolution = {engine::Screen::Width(), engine::Screen::Height()};
    }
}

void UICamera::RegisterType(engine::assets::TypeRegistrar<UICamera>& type)
{
    // Scene files set the private handle under this name, so renaming the member is harmless but
    // changing the string is not.
    type.Field("Camera", &UICamera::_camera);
}

} // namespace Core::UI::Camera
