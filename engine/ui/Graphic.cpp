/*
 * Registers the fields that graphics share and writes them to the scene dump, using two helpers
 * that give colours and floats one fixed short form.
 */
#include "engine/ui/Graphic.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::ui
{

void Graphic::RegisterType(assets::TypeRegistrar<Graphic>& type)
{
    type.Field("Color", &Graphic::_color).Field("RaycastTarget", &Graphic::_raycastTarget);
}

void Graphic::DescribeGraphic(nlohmann::ordered_json& state) const
{
    state["color"] = ColorText(_color);
    // A dump without a tint entry means the tint is white.
    if (!(_tint == Color::White()))
    {
        state["tint"] = ColorText(_tint);
    }
    state["raycastTarget"] = _raycastTarget;
}

double DumpNumber(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

std::string ColorText(Color color)
{
    // Clamps first, so each channel fits two hex digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

} // namespace engine::ui
