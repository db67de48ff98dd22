/*
 * Registers the camera's background colour for authored files and reports it as text in the state
 * dump.
 */
#include "engine/ui/Camera.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine::ui
{

void Camera::RegisterType(assets::TypeRegistrar<Camera>& type)
{
    type.Field("BackgroundColor", &Camera::_backgroundColor);
}

void Camera::Describe(nlohmann::ordered_json& state) const
{
    state["backgroundColor"] = ColorText(_backgroundColor);
}

} // namespace engine::ui
