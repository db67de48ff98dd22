#include "engine/core/Culture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine
{

const Culture& Culture::Invariant()
{
    static const Culture invariant("invariant", '.');
    return invariant;
}

namespace
{
const Culture* g_current = nullptr;
} // namespace

const Culture& Culture::Current() { return g_current != nullptr ? *g_current : Invariant(); }

std::vector<std::string> Culture::KnownNames() { return {"invariant", "en-US", "de-DE", "fr-FR", "ru-RU"}; }

bool Culture::SetCurrent(const std::string& name)
{
    static const Culture english("en-US", '.');
    static const Culture german("de-DE", ',');
    static const Culture french("fr-FR", ',');
    static const Culture russian("ru-RU", ',');
    for (const Culture* culture : {&Invariant(), &english, &german, &french, &russian})
    {
        if (culture->Name() == name)
        {
            g_current = culture;
            return true;
        }
    }
    return false;
}

std::string Culture::FormatInt(long long value) const { return fmt::format("{}", value); }

std::string Culture::FormatFloat(float value) const
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const float magnitude = std::fabs(value);
    const bool scientific = magnitude != 0.0f && (magnitude < 1e-5f || magnitude >= 1e15f);
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
    {
        if (c == '.')
        {
            c = _decimalSeparator;
        }
        else if (c == 'e')
        {
            c = 'E';
        }
    }
    return text;
}

std::string Culture::FormatF0(float value) const
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const double rounded = std::round(static_cast<double>(value)); // halves away from zero
    if (rounded == 0.0)
    {
        return "0";
    }
    return fmt::format("{:.0f}", rounded);
}

} // namespace engine
