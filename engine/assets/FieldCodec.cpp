#include "engine/assets/FieldCodec.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TypeRegistrar.h"

#include <algorithm>
#include <charconv>

namespace engine::assets
{

namespace
{
std::vector<float> Numbers(const nlohmann::json& value, std::size_t least, std::size_t most, ReadContext& context,
                           const char* what)
{
    if (!value.is_array() || value.size() < least || value.size() > most)
    {
        context.Fail(std::string("must be ") + what);
    }
    std::vector<float> numbers;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        auto guard = context.Enter(i);
        float number = 0.0f;
        ReadValue(value[i], number, context);
        numbers.push_back(number);
    }
    return numbers;
}

int HexByte(std::string_view text, ReadContext& context)
{
    int result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, 16);
    if (error != std::errc() || end != text.data() + text.size())
    {
        context.Fail("a colour text must look like #RRGGBB or #RRGGBBAA");
    }
    return result;
}
} // namespace

void FieldCodec<Vector2>::Read(const nlohmann::json& value, Vector2& out, ReadContext& context)
{
    const auto n = Numbers(value, 2, 2, context, "a list of two numbers [x, y]");
    out = {n[0], n[1]};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& value, Vector3& out, ReadContext& context)
{
    const auto n = Numbers(value, 2, 3, context, "a list of two or three numbers [x, y, z]");
    out = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

void FieldCodec<ui::Color>::Read(const nlohmann::json& value, ui::Color& out, ReadContext& context)
{
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        {
            context.Fail("a colour text must look like #RRGGBB or #RRGGBBAA");
        }
        const std::string_view hex(text);
        out.r = static_cast<float>(HexByte(hex.substr(1, 2), context)) / 255.0f;
        out.g = static_cast<float>(HexByte(hex.substr(3, 2), context)) / 255.0f;
        out.b = static_cast<float>(HexByte(hex.substr(5, 2), context)) / 255.0f;
        out.a = text.size() == 9 ? static_cast<float>(HexByte(hex.substr(7, 2), context)) / 255.0f : 1.0f;
        return;
    }
    const auto n = Numbers(value, 3, 4, context, "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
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
    if (text.starts_with("emoji:"))
    {
        if (text.size() == 6)
        {
            context.Fail("an emoji sprite needs its glyph after \"emoji:\"");
        }
        out = ui::Sprite::FromEmoji(text.substr(6));
        return;
    }
    if (text.starts_with("rounded:"))
    {
        float radius = 0.0f;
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
    if (!catalog.Contains(address))
    {
        context.Fail("no audio clip at address '" + address + "' in " + catalog.CatalogFile());
    }
    out = {address, catalog.Resolve(address)};
}

void FieldCodec<AssetReference>::Read(const nlohmann::json& value, AssetReference& out, ReadContext& context)
{
    if (value.is_null())
    {
        out = {};
        return;
    }
    if (!value.is_string())
    {
        context.Fail("an asset reference must be a catalog address, or null");
    }
    const std::string address = value.get<std::string>();
    const AssetCatalog& catalog = AssetCatalog::Current();
    if (!address.empty() && !catalog.Contains(address))
    {
        context.Fail("no asset at address '" + address + "' in " + catalog.CatalogFile());
    }
    out = {address};
}

void ReadFields(const std::vector<FieldEntry>& fields, void* object, const nlohmann::json& value,
                ReadContext& context, const std::vector<std::string>& skip)
{
    if (!value.is_object())
    {
        context.Fail("must be a JSON object of fields");
    }
    for (const auto& [key, member] : value.items())
    {
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
        {
            continue;
        }
        auto guard = context.Enter(key);
        auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldEntry& f) { return f.Name == key; });
        if (field == fields.end())
        {
            std::string known;
            for (const auto& f : fields)
            {
                known += (known.empty() ? "" : ", ") + f.Name;
            }
            context.Fail("unknown field (known: " + (known.empty() ? std::string("none") : known) + ")");
        }
        field->Read(object, member, context);
    }
}

} // namespace engine::assets
