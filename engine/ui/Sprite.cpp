/*
 * Builds sprites through one factory per source and turns them back into their authored text. Each
 * factory sets just the fields its kind uses and leaves the others at their defaults, which keeps
 * the memberwise equality meaningful.
 */
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

namespace engine::ui
{

Sprite Sprite::FromFile(std::string path, std::string address)
{
    Sprite s;
    s._kind = Kind::File;
    s._source = std::move(path);
    s._address = std::move(address);
    return s;
}

Sprite Sprite::FromEmoji(std::string glyph)
{
    Sprite s;
    s._kind = Kind::Emoji;
    s._source = std::move(glyph);
    return s;
}

Sprite Sprite::RoundedPanel(float radius)
{
    Sprite s;
    s._kind = Kind::Rounded;
    // A negative radius becomes 0.
    s._radius = radius < 0.0f ? 0.0f : radius;
    return s;
}

std::string Sprite::Name() const
{
    switch (_kind)
    {
    case Kind::None:
        return {};
    case Kind::File:
        // A file sprite made without an address is named by its path.
        return _address.empty() ? _source : _address;
    case Kind::Emoji:
        return std::string(EMOJI_PREFIX) + _source;
    case Kind::Rounded:
        return fmt::format("rounded:{}", _radius);
    }
    return {};
}

} // namespace engine::ui
