/*
 * Registers an image's settings, copies them into a draw command and describes them in the scene
 * dump. SetFillAmount keeps the amount between 0 and 1, and the other methods read it unchecked.
 * Loaded amounts go through it as well.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui
{

void Image::RegisterType(assets::TypeRegistrar<Image>& type)
{
    type.Base<Graphic>()
        .Field("Sprite", &Image::_sprite)
        .Field("Type", &Image::_type)
        .Field("FillMethod", &Image::_fillMethod)
        .Property("FillAmount", &Image::SetFillAmount)
        .Field("FillOrigin", &Image::_fillOrigin)
        .Field("PreserveAspect", &Image::_preserveAspect);
}

void Image::SetFillAmount(float amount)
{
    // A fill that is not a number shows nothing rather than reaching the renderer.
    const float fill = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    // NaN has to be replaced before this test: it differs even from itself, so it would mark a
    // change on every call.
    if (fill != _fillAmount)
    {
        _fillAmount = fill;
        MarkDrawChanged();
    }
}

bool Image::FillDrawCommand(DrawCommand& command) const
{
    command.What = DrawCommand::Kind::Image;
    command.Picture = _sprite;
    command.Type = _type;
    command.Fill = _fillMethod;
    command.FillAmount = _fillAmount;
    command.FillOrigin = _fillOrigin;
    command.PreserveAspect = _preserveAspect;
    // Only a filled image can come out empty; a simple one is drawn even at amount 0.
    return !(_type == ImageType::Filled && _fillAmount <= 0.0f);
}

void Image::Describe(nlohmann::ordered_json& state) const
{
    state["sprite"] =
        _sprite.Empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(_sprite.Name());
    DescribeGraphic(state);
    if (_type == ImageType::Filled)
    {
        // Indexed by the enum's value, so the order must follow FillMethod: Vertical is 1.
        static const char* METHODS[] = {"Horizontal", "Vertical", "Radial360"};
        state["fillMethod"] = METHODS[static_cast<int>(_fillMethod)];
        state["fillAmount"] = DumpNumber(_fillAmount);
    }
}

} // namespace engine::ui
