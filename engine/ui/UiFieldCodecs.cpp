/*
 * Turns authored JSON into colours, sprites and audio clips. Each reader checks the value's shape
 * first and reports a mismatch through the context's Fail; the code after a Fail relies on it not
 * returning. Sprites and clips given by address are looked up in the current asset catalog, so
 * that must be in place before such fields are read.
 */
#include "engine/ui/UiFieldCodecs.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FieldCodec.h"
#include "engine/ui/AudioClip.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

#include <charconv>

namespace engine::assets
{

namespace
{
int HexByte(std::string_view text, ReadContext& context)
{
    int result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, 16);
    // The parse must use up the whole text: "8G" stops at the G and is refused, although 8 was
    // read.
    if (error != std::errc() || end != text.data() + text.size())
    {
        context.Fail("a colour text must look like #RRGGBB or #RRGGBBAA");
    }
    return result;
}
} // namespace

void FieldCodec<ui::Color>::Read(const nlohmann::json& value, ui::Color& out, ReadContext& context)
{
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        // The length is tested first, so text[0] is not read from an empty text and the fixed
        // offsets below stay in range.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        {
            context.Fail("a colour text must look like #RRGGBB or #RRGGBBAA");
        }
        const std::string_view hex(text);
        out.r = static_cast<float>(HexByte(hex.substr(1, 2), context)) / 255.0f;
        out.g = static_cast<float>(HexByte(hex.substr(3, 2), context)) / 255.0f;
        out.b = static_cast<float>(HexByte(hex.substr(5, 2), context)) / 255.0f;
        // "#FF800080" gives red 1, green 128 / 255 or about 0.502, blue 0 and alpha about 0.502;
        // without the last pair the colour is opaque.
        out.a = text.size() == 9 ? static_cast<float>(HexByte(hex.substr(7, 2), context)) / 255.0f : 1.0f;
        return;
    }
    const auto n =
        ReadNumbers(value, 3, 4, context, "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
    // Channels given as numbers are taken as they are, with no clamping to 0 to 1 here.
    out = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

void FieldCodec<ui::Sprite>::Read(const nlohmann::json& value, ui::Sprite& out, ReadContext& context)
{
    if (value.is_null())
    {
        out = {};
        return;
    }
    if (!value.is_string())
    {
        context.Fail("a sprite must be \"emoji:…\", \"rounded:RADIUS\", the address of a PNG, or null");
    }
    const std::string text = value.get<std::string>();
    // Both prefixes are tested before the catalog, so an address that begins with one of them
    // can't be reached.
    if (text.starts_with(ui::Sprite::EMOJI_PREFIX))
    {
        if (text.size() == ui::Sprite::EMOJI_PREFIX.size())
        {
            context.Fail("an emoji sprite needs its glyph after \"emoji:\"");
        }
        out = ui::Sprite::FromEmoji(text.substr(ui::Sprite::EMOJI_PREFIX.size()));
        return;
    }
    if (text.starts_with("rounded:"))
    {
        float radius = 0.0f;
        // 8 is the length of "rounded:", so "rounded:24" leaves "24". A trailing unit as in "24px"
        // fails, because parsing stops before the end.
        const std::string number = text.substr(8);
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), radius);
        if (error != std::errc() || end != number.data() + number.size())
        {
            context.Fail("a rounded panel is written \"rounded:RADIUS\" with a number");
        }
        out = ui::Sprite::RoundedPanel(radius);
        return;
    }
    const AssetCatalog& catalog = AssetCatalog::Current();
    if (!catalog.Contains(text))
    {
        context.Fail("no sprite at address '" + text + "' in " + catalog.CatalogFile());
    }
    // The address is kept beside the resolved path so that Sprite::Name can give back the authored
    // text.
    out = ui::Sprite::FromFile(catalog.Resolve(text), text);
}

void FieldCodec<ui::AudioClip>::Read(const nlohmann::json& value, ui::AudioClip& out, ReadContext& context)
{
    if (value.is_null())
    {
        out = {};
        return;
    }
    if (!value.is_string())
    {
        context.Fail("an audio clip must be the address of a sound file, or null");
    }
    const std::string address = value.get<std::string>();
    const AssetCatalog& catalog = AssetCatalog::Current();
    // Checked before Resolve, so an unknown address is reported together with the catalog file it
    // was looked up in.
    if (!catalog.Contains(address))
    {
        context.Fail("no audio clip at address '" + address + "' in " + catalog.CatalogFile());
    }
    out = {address, catalog.Resolve(address)};
}

} // namespace engine::assets
