#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine::ui
{

enum class FontStyle
{
    Regular,
    Bold,
};

// Where the lines sit in the rectangle.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text in the system font (regular or bold) at a size in canvas units, wrapped to the
// rectangle's width. (The text is read with GetText: a member cannot share the class's name.)
class Text final : public Graphic
{
public:
    static void RegisterType(assets::TypeRegistrar<Text>& type);

    // Texts start dark grey, readable on the light panels of the game.
    Text() { _color = {0.2f, 0.2f, 0.2f, 1.0f}; }

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text)
    {
        if (_text == text)
        {
            return;
        }
        _text = std::move(text);
        MarkDrawChanged();
    }
    [[nodiscard]] FontStyle Font() const { return _font; }
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size)
    {
        if (_fontSize == size)
        {
            return;
        }
        _fontSize = size;
        MarkDrawChanged();
    }
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }

    [[nodiscard]] bool FillDrawCommand(DrawCommand& command) const override;
    void Describe(nlohmann::ordered_json& state) const override;

private:
    std::string _text;
    FontStyle _font = FontStyle::Regular;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::FontStyle>
{
    static constexpr std::pair<std::string_view, engine::ui::FontStyle> Values[] = {
        {"Regular", engine::ui::FontStyle::Regular},
        {"Bold", engine::ui::FontStyle::Bold},
    };
};

template <> struct engine::assets::EnumNames<engine::ui::TextAnchor>
{
    static constexpr std::pair<std::string_view, engine::ui::TextAnchor> Values[] = {
        {"UpperLeft", engine::ui::TextAnchor::UpperLeft},
        {"UpperCenter", engine::ui::TextAnchor::UpperCenter},
        {"UpperRight", engine::ui::TextAnchor::UpperRight},
        {"MiddleLeft", engine::ui::TextAnchor::MiddleLeft},
        {"MiddleCenter", engine::ui::TextAnchor::MiddleCenter},
        {"MiddleRight", engine::ui::TextAnchor::MiddleRight},
        {"LowerLeft", engine::ui::TextAnchor::LowerLeft},
        {"LowerCenter", engine::ui::TextAnchor::LowerCenter},
        {"LowerRight", engine::ui::TextAnchor::LowerRight},
    };
};
