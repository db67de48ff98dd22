#pragma once

#include <nlohmann/json_fwd.hpp>

// How the UI's value types are read from authored files. Each type's header includes this
// one, so wherever a field of such a type can be registered its reader is known.

namespace engine::ui
{
struct Color;
class Sprite;
struct AudioClip;
} // namespace engine::ui

namespace engine::assets
{

template <class F> struct FieldCodec;
class ReadContext;

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
template <> struct FieldCodec<ui::Color>
{
    static void Read(const nlohmann::json& value, ui::Color& out, ReadContext& context);
};
// "emoji:…", "rounded:RADIUS", the catalog address of a PNG, or null for no sprite.
template <> struct FieldCodec<ui::Sprite>
{
    static void Read(const nlohmann::json& value, ui::Sprite& out, ReadContext& context);
};
// The catalog address of a sound file, or null for no clip.
template <> struct FieldCodec<ui::AudioClip>
{
    static void Read(const nlohmann::json& value, ui::AudioClip& out, ReadContext& context);
};

} // namespace engine::assets
