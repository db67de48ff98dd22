/*
 * Registers the authored fields of a text and copies its state into a draw command or a dump. Both
 * only read the component, so they can run at any time without marking it changed.
 */
#include "engine/ui/Text.h"

#include "engine/ui/DrawList.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine::ui
{

void Text::RegisterType(assets::TypeRegistrar<Text>& type)
{
    type.Base<Graphic>()
        .Field("Text", &Text::_text)
        .Field("Font", &Text::_font)
        .Field("FontSize", &Text::_fontSize)
        .Field("Alignment", &Text::_alignment);
}

bool Text::FillDrawCommand(DrawCommand& command) const
{
    command.What = DrawCommand::Kind::Text;
    command.String = _text;
    command.FontSize = _fontSize;
    command.Font = _font;
    command.Alignment = _alignment;
    // The command is filled even for an empty text; the result tells the caller whether there is
    // anything to draw.
    return !_text.empty();
}

void Text::Describe(nlohmann::ordered_json& state) const
{
    state["text"] = _text;
    state["fontSize"] = DumpNumber(_fontSize);
    state["font"] = _font == FontStyle::Bold ? "Bold" : "Regular";
    DescribeGraphic(state);
}

} // namespace engine::ui
