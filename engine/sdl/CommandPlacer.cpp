/*
 * Turns draw commands into parts, each a rectangle in whole target pixels that is either copied
 * from a texture or filled with a colour. Place passes a command to PlaceImage or PlaceText;
 * images take their texture from Baked, which renders them at their final size, while texts are
 * rendered already wrapped and coloured. Both look their texture up in a cache by a string key and
 * render only when it is not found. A hash of the key goes into the part, so that two frames can
 * be compared without looking at pixels.
 */
#include "engine/sdl/CommandPlacer.h"

#include "engine/sdl/PictureLibrary.h"
#include "engine/sdl/Pixels.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine::sdl
{

using namespace pixels;

namespace
{
// Baked pictures and texts are kept by count and by size; the least recently used go first.
constexpr std::size_t PICTURE_LIMIT = 1024;
constexpr std::size_t PICTURE_BYTES = 8u << 20;
constexpr std::size_t TEXT_LIMIT = 2048;
constexpr std::size_t TEXT_BYTES = 4u << 20;
// Rounded panels of at least this many pixels are drawn as corners and fills.
constexpr int MIN_PARTED_AREA = 64 * 64;
} // namespace

bool CommandPlacer::Part::SameAs(const Part& other) const
{
    // TextureKey is compared besides the pointer because a new texture can get the address of a
    // destroyed one. Source and What are left out: they say which part this is, not how it looks.
    return Texture == other.Texture && TextureKey == other.TextureKey && SameRect(From, other.From) &&
           SameRect(To, other.To) && Alpha == other.Alpha && Packed(Fill) == Packed(other.Fill);
}

CommandPlacer::CommandPlacer(SDL_Renderer* renderer)
    : _renderer(renderer), _pictures(PICTURE_LIMIT, PICTURE_BYTES), _texts(TEXT_LIMIT, TEXT_BYTES)
{
    (void)PictureLibrary::Get();
}

void CommandPlacer::BeginFrame(bool whole)
{
    _pictures.BeginFrame(whole);
    _texts.BeginFrame(whole);
}

void CommandPlacer::Place(const ui::DrawCommand& command, std::vector<Part>& out)
{
    Part placed;
    placed.Source = command.Source;
    // Each kind gets its own range of PARTS numbers. A rounded panel placed in parts uses the
    // offsets 0 to 6, so PARTS must be at least 7.
    placed.What = static_cast<int>(command.What) * PARTS;
    const bool shown = command.What == ui::DrawCommand::Kind::Image ? PlaceImage(command, placed, out)
                                                                    : PlaceText(command, placed);
    // False can also mean that PlaceImage has already appended its parts. The size check drops a
    // picture filled to nothing.
    if (shown && placed.To.w > 0 && placed.To.h > 0)
    {
        out.push_back(placed);
    }
}

// The surface stays the caller's to free. Returns null when there is no surface or the texture
// cannot be made.
SDL_Texture* CommandPlacer::MakeTexture(SDL_Surface* surface)
{
    if (surface == nullptr)
    {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture != nullptr)
    {
        // Opaque pictures are copied without blending.
        SDL_SetTextureBlendMode(texture, Opaque(surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

// Everything that changes the baked pixels must be in the key, or a texture made for another look
// is returned. The key is built in _key, which PlaceText uses as well, so it holds only until the
// next call of either.
SDL_Texture* CommandPlacer::Baked(const ui::DrawCommand& command, int width, int height,
                                  std::uint32_t& keyHash)
{
    const ui::Sprite& sprite = command.Picture;
    const SDL_Color tint = ToSdl(command.Tint);
    const bool radial = command.Type == ui::ImageType::Filled && command.Fill == ui::FillMethod::Radial360;
    std::string& key = _key;
    key.clear();
    switch (sprite.GetKind())
    {
    // Solid and rounded pictures look the same mirrored, so their keys leave FlipX out.
    case ui::Sprite::Kind::None:
        key = "solid";
        break;
    case ui::Sprite::Kind::Rounded:
        fmt::format_to(std::back_inserter(key), "rounded:{}",
                       std::lround(sprite.Radius() * command.PixelScale));
        break;
    case ui::Sprite::Kind::Emoji:
    case ui::Sprite::Kind::File:
        fmt::format_to(std::back_inserter(key), "{}|{}:{}", sprite.Name(), sprite.Source(),
                       command.FlipX ? "flip" : "");
        break;
    }
    fmt::format_to(std::back_inserter(key), ":{}x{}:{:08x}", width, height, Packed(tint));
    if (radial)
    {
        // The exact bits of the amount are used, so even the smallest change bakes a new picture;
        // 0.5 gives ":radial3f000000".
        fmt::format_to(std::back_inserter(key), ":radial{:08x}", std::bit_cast<Uint32>(command.FillAmount));
    }
    // The hash only serves comparisons between frames. The lookup uses the whole key, so two keys
    // with one hash do not share a picture.
    keyHash = static_cast<std::uint32_t>(std::hash<std::string>{}(key));
    bool found = false;
    // The found flag decides, not the pointer: a null reported as found is returned without baking
    // again.
    if (SDL_Texture* texture = _pictures.Find(key, found); found)
    {
        return texture;
    }
    SurfacePtr surface{nullptr, SDL_FreeSurface};
    switch (sprite.GetKind())
    {
    case ui::Sprite::Kind::None:
        surface = SolidSurface(width, height, tint);
        break;
    case ui::Sprite::Kind::Rounded:
        surface = RoundedSurface(width, height, std::round(sprite.Radius() * command.PixelScale), tint);
        break;
    case ui::Sprite::Kind::Emoji:
    case ui::Sprite::Kind::File:
    {
        SDL_Surface* picture = sprite.GetKind() == ui::Sprite::Kind::Emoji
                                   ? PictureLibrary::Get().Emoji(sprite.Source())
                                   : PictureLibrary::Get().File(sprite.Source());
        if (picture != nullptr)
        {
            surface = ScaledSurface(picture, width, height, tint, command.FlipX);
        }
        break;
    }
    }
    if (surface && radial)
    {
        // Cut last, from the finished surface, so FlipX does not mirror the cut itself.
        KeepRadial(surface.get(), command.FillAmount);
    }
    return _pictures.Keep(key, MakeTexture(surface.get()));
}

// True means that placed is complete and Place must append it. False means that nothing is shown
// or that the parts are already in out.
bool CommandPlacer::PlaceImage(const ui::DrawCommand& command, Part& placed, std::vector<Part>& out)
{
    float x = command.Rect.X;
    float y = command.Rect.Y;
    float w = command.Rect.Width;
    float h = command.Rect.Height;
    if (w < 0.5f || h < 0.5f)
    {
        return false;
    }
    const ui::Sprite::Kind kind = command.Picture.GetKind();
    if (command.PreserveAspect && (kind == ui::Sprite::Kind::Emoji || kind == ui::Sprite::Kind::File))
    {
        SDL_Surface* picture = kind == ui::Sprite::Kind::Emoji
                                   ? PictureLibrary::Get().Emoji(command.Picture.Source())
                                   : PictureLibrary::Get().File(command.Picture.Source());
        if (picture != nullptr && picture->w > 0 && picture->h > 0)
        {
            const float aspect = static_cast<float>(picture->w) / static_cast<float>(picture->h);
            // The picture is fitted inside the box and centred. A square picture in a 200x100 box
            // becomes 100 wide and moves right by 50.
            if (w / h > aspect)
            {
                const float fitted = h * aspect;
                x += (w - fitted) * 0.5f;
                w = fitted;
            }
            else
            {
                const float fitted = w / aspect;
                y += (h - fitted) * 0.5f;
                h = fitted;
            }
        }
    }
    // Whole pixels, so that the picture is baked at the size it is copied at.
    const int left = static_cast<int>(std::lround(x));
    const int top = static_cast<int>(std::lround(y));
    // Both edges are rounded and the size is their difference, so boxes that share an edge meet
    // without a gap. With x 0.4 and w 10.2 the edges are 0 and 11, and a neighbour starting at
    // 10.6 also begins at 11.
    const int width = static_cast<int>(std::lround(x + w)) - left;
    const int height = static_cast<int>(std::lround(y + h)) - top;
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    SDL_Rect from{0, 0, width, height};
    if (command.Type == ui::ImageType::Filled && command.Fill != ui::FillMethod::Radial360)
    {
        const float amount = std::clamp(command.FillAmount, 0.0f, 1.0f);
        if (command.Fill == ui::FillMethod::Horizontal)
        {
            // With a width of 200 and an amount of 0.25, 50 pixels are shown, from 0 for origin 0
            // and from 150 otherwise.
            from.w = static_cast<int>(std::lround(static_cast<float>(width) * amount));
            from.x = command.FillOrigin == 0 ? 0 : width - from.w;
            if (command.FlipX)
            {
                // The shown part is chosen on the picture before it is mirrored.
                from.x = width - (from.x + from.w);
            }
        }
        else
        {
            from.h = static_cast<int>(std::lround(static_cast<float>(height) * amount));
            // Origin 0 is the bottom here: a height of 80 at 0.25 shows the rows from 60 to 79.
            from.y = command.FillOrigin == 0 ? height - from.h : 0;
        }
    }
    placed.To = {left + from.x, top + from.y, from.w, from.h};
    // Mirroring changes which pixels are shown, not the end of the box they fill from. In the
    // example of 200 at 0.25 with origin 0, from.x is 150 after the flip, but the part must still
    // start at left.
    if (command.FlipX && command.Fill == ui::FillMethod::Horizontal && command.Type == ui::ImageType::Filled)
    {
        placed.To.x = left + (command.FillOrigin == 0 ? 0 : width - from.w);
    }
    placed.From = from;
    if (kind == ui::Sprite::Kind::Rounded && command.Type != ui::ImageType::Filled &&
        PlaceRoundedInParts(command, {left, top, width, height}, placed, out))
    {
        return false; // the parts are placed
    }
    // A solid box needs no texture, and a straight fill just makes it smaller. Only a radial fill
    // gives it a shape that has to be baked.
    const bool plain = kind == ui::Sprite::Kind::None &&
                       !(command.Type == ui::ImageType::Filled && command.Fill == ui::FillMethod::Radial360);
    if (plain)
    {
        placed.Fill = ToSdl(command.Tint);
        return true;
    }
    placed.Texture = Baked(command, width, height, placed.TextureKey);
    // A picture that cannot be drawn shows nothing rather than a blank box.
    return placed.Texture != nullptr;
}

// Returns false, with nothing appended, when the panel should be baked whole. Once the fills are
// in out it returns true, even if the corners cannot be made, so that the caller does not draw the
// panel again.
bool CommandPlacer::PlaceRoundedInParts(const ui::DrawCommand& command, SDL_Rect to, const Part& base,
                                        std::vector<Part>& out)
{
    // A large rounded panel is its four corners, baked once into one small picture, and three
    // plain fills between them: the same pixels for a fraction of the memory and baking.
    const float radius = std::min({std::round(command.Picture.Radius() * command.PixelScale),
                                   static_cast<float>(to.w) * 0.5f, static_cast<float>(to.h) * 0.5f});
    const int corner = radius <= 0.0f ? 0 : static_cast<int>(std::ceil(radius));
    // Rounding the corner up can make two corners wider than a side. A 200x101 panel with radius
    // 60 is limited to 50.5, its corner becomes 51, and 102 exceeds 101, so it is baked whole.
    if (to.w * to.h < MIN_PARTED_AREA || 2 * corner > to.w || 2 * corner > to.h)
    {
        return false;
    }
    const SDL_Color tint = ToSdl(command.Tint);
    Part part = base;
    int index = 0;
    const auto fill = [&](SDL_Rect r) {
        if (r.w > 0 && r.h > 0)
        {
            part.Texture = nullptr;
            part.TextureKey = 0;
            part.From = {};
            part.To = r;
            part.Fill = tint;
            part.What = base.What + index;
            out.push_back(part);
        }
        // Counted even when the fill is empty, so each piece keeps its number from frame to frame
        // and is matched with itself.
        ++index;
    };
    // The top and bottom strips lie between the corners, and the middle one spans the full width.
    // For 200x100 at the origin with corner 12 they are {12, 0, 176, 12}, {0, 12, 200, 76} and
    // {12, 88, 176, 12}. They must not overlap, or a translucent tint would be blended twice.
    fill({to.x + corner, to.y, to.w - 2 * corner, corner});
    fill({to.x, to.y + corner, to.w, to.h - 2 * corner});
    fill({to.x + corner, to.y + to.h - corner, to.w - 2 * corner, corner});
    if (corner == 0)
    {
        return true;
    }
    std::uint32_t key = 0;
    // Baked at the size of the corners alone, so panels of different sizes with the same radius
    // and tint share one picture.
    SDL_Texture* corners = Baked(command, 2 * corner, 2 * corner, key);
    if (corners == nullptr)
    {
        return true;
    }
    for (const auto [fromX, fromY, toX, toY] : {std::array<int, 4>{0, 0, to.x, to.y},
                                                {corner, 0, to.x + to.w - corner, to.y},
                                                {0, corner, to.x, to.y + to.h - corner},
                                                {corner, corner, to.x + to.w - corner, to.y + to.h - corner}})
    {
        part.Texture = corners;
        part.TextureKey = key;
        part.From = {fromX, fromY, corner, corner};
        part.To = {toX, toY, corner, corner};
        part.What = base.What + index++;
        out.push_back(part);
    }
    return true;
}

bool CommandPlacer::PlaceText(const ui::DrawCommand& command, Part& placed)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(command.FontSize * command.PixelScale)));
    TTF_Font* font = PictureLibrary::Get().TextFont(command.Font, pixels);
    // Written as a negation so that a width that is not a number is refused too.
    if (font == nullptr || !(command.Rect.Width >= 1.0f))
    {
        return false;
    }
    // Alignment counts through a grid of three columns and three rows: 5 is column 2, row 1, which
    // is right and middle.
    const int column = static_cast<int>(command.Alignment) % 3;
    const int row = static_cast<int>(command.Alignment) / 3;
    // The wrap width is a whole number of pixels; a box wider than this wraps nowhere anyway,
    // and a width beyond the range of int cannot be converted.
    constexpr float WIDEST_WRAP = 16384.0f;
    const int wrap = static_cast<int>(std::floor(std::min(command.Rect.Width, WIDEST_WRAP)));
    SDL_Color tint = ToSdl(command.Tint);
    std::string& key = _key;
    key.clear();
    // The row is left out because it only moves the finished texture. Alpha is left out too: the
    // text is rendered opaque and faded through placed.Alpha, so a fading text keeps one texture.
    // The string comes last, so a separator inside it cannot be mistaken for another field.
    fmt::format_to(std::back_inserter(key), "{}|{}|{}|{}|{:06x}|{}", static_cast<int>(command.Font), pixels,
                   wrap, column, Packed(tint) & 0xFFFFFFu, command.String);
    bool found = false;
    SDL_Texture* texture = _texts.Find(key, found);
    if (!found)
    {
        // The alignment is state of the font, which other texts may have set differently, so it is
        // set before each rendering.
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, command.String.c_str(),
                                                          SDL_Color{tint.r, tint.g, tint.b, 255}, wrap),
                           SDL_FreeSurface);
        texture =
            _texts.Keep(key, surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
        if (texture != nullptr)
        {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (texture == nullptr)
    {
        return false;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const ui::ScreenRect& r = command.Rect;
    // In a box at 10 with width 100, a text 60 wide starts at 10, 30 or 50. A text larger than its
    // box gets a negative offset and sticks out, on both sides when centred.
    const float x = column == 0   ? r.X
                    : column == 1 ? r.X + (r.Width - static_cast<float>(tw)) * 0.5f
                                  : r.X + r.Width - static_cast<float>(tw);
    const float y = row == 0   ? r.Y
                    : row == 1 ? r.Y + (r.Height - static_cast<float>(th)) * 0.5f
                               : r.Y + r.Height - static_cast<float>(th);
    placed.Texture = texture;
    placed.TextureKey = static_cast<std::uint32_t>(std::hash<std::string>{}(key));
    placed.From = {0, 0, tw, th};
    placed.To = {static_cast<int>(std::round(x)), static_cast<int>(std::round(y)), tw, th};
    placed.Alpha = tint.a;
    return true;
}

} // namespace engine::sdl
