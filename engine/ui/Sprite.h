#pragma once

#include <string>
#include <string_view>

namespace engine::ui
{

// A picture an image shows. Three sources exist: a PNG file of the assets, a colour emoji
// glyph (drawn from the system's colour emoji font), and a rounded panel that the renderer
// draws itself in the image's colour. A sprite is a small value; two sprites with the same
// source are the same picture, and the renderer caches pictures by source.
//
// In authored files a sprite is written as a text: "emoji:☕", "rounded:24" (corner radius in
// reference pixels), or the catalog address of a PNG ("Sprites/Logo"); null is no sprite.
class Sprite
{
public:
    enum class Kind
    {
        None,
        File,
        Emoji,
        Rounded,
    };

    // What an emoji sprite's glyph follows in authored files.
    static constexpr std::string_view EMOJI_PREFIX = "emoji:";

    Sprite() = default;
    [[nodiscard]] static Sprite FromFile(std::string path, std::string address = {});
    [[nodiscard]] static Sprite FromEmoji(std::string glyph);
    [[nodiscard]] static Sprite RoundedPanel(float radius);

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] bool Empty() const { return _kind == Kind::None; }
    // The file path (File), the glyph's UTF-8 text (Emoji); empty otherwise.
    [[nodiscard]] const std::string& Source() const { return _source; }
    [[nodiscard]] float Radius() const { return _radius; }
    // How the sprite is written in authored files and in the scene dump.
    [[nodiscard]] std::string Name() const;

    bool operator==(const Sprite&) const = default;

private:
    Kind _kind = Kind::None;
    std::string _source;
    std::string _address;
    float _radius = 0.0f;
};

} // namespace engine::ui

#include "engine/ui/UiFieldCodecs.h"
