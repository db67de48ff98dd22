#include "engine/assets/FieldCodec.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TypeRegistrar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::assets
{

std::vector<float> ReadNumbers(const nlohmann::json& value, std::size_t least, std::size_t most,
                               ReadContext& context, const char* what)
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

void MustBePositive(const float& value, ReadContext& context)
{
    if (!(value > 0.0f) || !std::isfinite(value))
    {
        context.Fail(fmt::format("must be a number above 0, not {}", value));
    }
}

void FieldCodec<Vector2>::Read(const nlohmann::json& value, Vector2& out, ReadContext& context)
{
    const auto n = ReadNumbers(value, 2, 2, context, "a list of two numbers [x, y]");
    out = {n[0], n[1]};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& value, Vector3& out, ReadContext& context)
{
    const auto n = ReadNumbers(value, 2, 3, context, "a list of two or three numbers [x, y, z]");
    out = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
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
    for (const auto& item : value.items())
    {
        // Named, not a structured binding, so that the lambda below may capture it.
        const std::string& key = item.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
        {
            continue;
        }
        auto guard = context.Enter(key);
        auto field =
            std::find_if(fields.begin(), fields.end(), [&](const FieldEntry& f) { return f.Name == key; });
        if (field == fields.end())
        {
            std::string known;
            for (const auto& f : fields)
            {
                known += (known.empty() ? "" : ", ") + f.Name;
            }
            context.Fail("unknown field (known: " + (known.empty() ? std::string("none") : known) + ")");
        }
        field->Read(object, item.value(), context);
    }
}

} // namespace engine::assets
