#include "engine/sdl/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::sdl
{

namespace
{
constexpr const char* TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The colour emoji font holds bitmaps of this one size only.
constexpr int EMOJI_SIZE = 109;
// Baked pictures and texts are kept by count and by size; the least recently used go first.
constexpr std::size_t PICTURE_LIMIT = 1024;
constexpr std::size_t PICTURE_BYTES = 8u << 20;
constexpr std::size_t TEXT_LIMIT = 2048;
constexpr std::size_t TEXT_BYTES = 4u << 20;
// Rounded panels of at least this many pixels are drawn as corners and fills.
constexpr int MIN_PARTED_AREA = 64 * 64;
// More changed rectangles than this are drawn as their bounding box.
constexpr std::size_t MAX_CHANGED_RECTS = 16;
// A change covering more than this share of the target redraws all of it.
constexpr double WHOLE_REDRAW_SHARE = 0.6;
constexpr std::size_t FONT_LIMIT = 64;

// Fonts and decoded pictures do not depend on a renderer, so they are kept for the process.
class Library
{
public:
    static Library& Get()
    {
        static Library library;
        return library;
    }

    TTF_Font* TextFont(ui::FontStyle style, int pixels)
    {
        const auto key = std::make_pair(style, pixels);
        if (auto it = _fonts.find(key); it != _fonts.end())
        {
            return it->second;
        }
        if (_fonts.size() >= FONT_LIMIT)
        {
            // Resizing the window asks for ever new sizes; the old ones are let go.
            for (auto& [size, open] : _fonts)
            {
                if (open != nullptr)
                {
                    TTF_CloseFont(open);
                }
            }
            _fonts.clear();
        }
        TTF_Font* font = TTF_OpenFont(style == ui::FontStyle::Bold ? BOLD_FONT : TEXT_FONT, pixels);
        if (font == nullptr)
        {
            Warn(fmt::format("the text font cannot be opened: {}", TTF_GetError()));
        }
        return _fonts[key] = font;
    }

    // The glyph's colour picture, or nullptr when it cannot be drawn.
    SDL_Surface* Emoji(const std::string& glyph)
    {
        if (auto it = _pictures.find("emoji:" + glyph); it != _pictures.end())
        {
            return it->second;
        }
        if (_emoji == nullptr && !_emojiTried)
        {
            _emojiTried = true;
            _emoji = TTF_OpenFont(EMOJI_FONT, EMOJI_SIZE);
            if (_emoji == nullptr)
            {
                Warn(fmt::format("the colour emoji font cannot be opened: {}", TTF_GetError()));
            }
            else
            {
                // The font's glyphs are ready-made pictures, which hinting does not touch; without
                // it each glyph's picture is decoded twice instead of three times on its first use,
                // the larger part of drawing the first Home frame.
                TTF_SetFontHinting(_emoji, TTF_HINTING_NONE);
            }
        }
        SDL_Surface* surface =
            _emoji == nullptr ? nullptr : TTF_RenderUTF8_Blended(_emoji, glyph.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr && _emoji != nullptr)
        {
            Warn(fmt::format("the emoji '{}' cannot be drawn: {}", glyph, TTF_GetError()));
        }
        return _pictures["emoji:" + glyph] = surface;
    }

    SDL_Surface* File(const std::string& path)
    {
        if (auto it = _pictures.find("file:" + path); it != _pictures.end())
        {
            return it->second;
        }
        // Read through the file layer: a FIFO or a device in the sprite's place is refused
        // instead of blocking the frame or filling the memory.
        std::string error;
        const std::optional<std::string> bytes = RegularFile::Read(path, error);
        SDL_Surface* surface = nullptr;
        if (!bytes)
        {
            Warn(fmt::format("the sprite '{}' cannot be read: {}", path, error));
        }
        else if (surface = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
                 surface == nullptr)
        {
            Warn(fmt::format("the sprite '{}' cannot be read: {}", path, IMG_GetError()));
        }
        return _pictures["file:" + path] = surface;
    }

private:
    Library()
    {
        if (TTF_WasInit() == 0 && TTF_Init() != 0)
        {
            Warn(fmt::format("text cannot be drawn: {}", TTF_GetError()));
        }
        IMG_Init(IMG_INIT_PNG);
    }

    // The library lives until the program ends; it lets go of its fonts and pictures then, so
    // that a leak check at exit finds only what was really lost. The font engine is never shut
    // down before, so closing the fonts here is safe.
    ~Library()
    {
        for (auto& [size, font] : _fonts)
        {
            if (font != nullptr)
            {
                TTF_CloseFont(font);
            }
        }
        if (_emoji != nullptr)
        {
            TTF_CloseFont(_emoji);
        }
        for (auto& [key, picture] : _pictures)
        {
            SDL_FreeSurface(picture);
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Each distinct problem is logged once, not once per frame.
    void Warn(const std::string& message)
    {
        if (std::find(_warned.begin(), _warned.end(), message) == _warned.end())
        {
            _warned.push_back(message);
            Log::Warning(message);
        }
    }

    std::map<std::pair<ui::FontStyle, int>, TTF_Font*> _fonts;
    std::map<std::string, SDL_Surface*> _pictures;
    TTF_Font* _emoji = nullptr;
    bool _emojiTried = false;
    std::vector<std::string> _warned;
};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(ui::Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

Uint32 Packed(SDL_Color c)
{
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr NewSurface(int width, int height)
{
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
}

// A rounded rectangle with soft edges in the tint's colour. Only the corner squares need a
// distance; the rest of each row is the tint itself.
SurfacePtr RoundedSurface(int width, int height, float radius, SDL_Color tint)
{
    SurfacePtr surface = NewSurface(width, height);
    if (!surface)
    {
        return surface;
    }
    radius = std::min({radius, width * 0.5f, height * 0.5f});
    const Uint32 rgb = Packed(tint) & 0x00FFFFFFu;
    const int corner = radius <= 0.0f ? 0 : static_cast<int>(std::ceil(radius));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    const Uint32 full = (Uint32{tint.a} << 24) | rgb;
    const auto cornerPixel = [&](int x, int y) {
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
        const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
        const float coverage = std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
        return (static_cast<Uint32>(std::lround(coverage * static_cast<float>(tint.a))) << 24) | rgb;
    };
    for (int y = 0; y < height; ++y)
    {
        Uint32* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        std::fill(row, row + width, full);
        if (y < corner || y >= height - corner)
        {
            for (int x = 0; x < std::min(corner, width); ++x)
            {
                row[x] = cornerPixel(x, y);
            }
            for (int x = std::max(width - corner, corner); x < width; ++x)
            {
                row[x] = cornerPixel(x, y);
            }
        }
    }
    return surface;
}

// The picture scaled to width x height (linear filtering), tinted and mirrored as asked.
SurfacePtr ScaledSurface(SDL_Surface* picture, int width, int height, SDL_Color tint, bool flipX)
{
    SurfacePtr source(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    SurfacePtr surface = NewSurface(width, height);
    if (!source || !surface)
    {
        return {nullptr, SDL_FreeSurface};
    }
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (source->w == width && source->h == height)
    {
        SDL_BlitSurface(source.get(), nullptr, surface.get(), nullptr);
    }
    else if (SDL_SoftStretchLinear(source.get(), nullptr, surface.get(), nullptr) != 0)
    {
        SDL_BlitScaled(source.get(), nullptr, surface.get(), nullptr);
    }
    const bool tinted = Packed(tint) != 0xFFFFFFFFu;
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        if (tinted)
        {
            for (int x = 0; x < width; ++x)
            {
                const Uint32 p = row[x];
                const auto mul = [](Uint32 channel, Uint8 by) { return (channel * by + 127) / 255; };
                row[x] = (mul(p >> 24, tint.a) << 24) | (mul((p >> 16) & 0xFF, tint.r) << 16) |
                         (mul((p >> 8) & 0xFF, tint.g) << 8) | mul(p & 0xFF, tint.b);
            }
        }
        if (flipX)
        {
            std::reverse(row, row + width);
        }
    }
    return surface;
}

// A plain surface of the tint, for a radial fill without a picture.
SurfacePtr SolidSurface(int width, int height, SDL_Color tint)
{
    SurfacePtr surface = NewSurface(width, height);
    if (surface)
    {
        SDL_FillRect(surface.get(), nullptr, Packed(tint));
    }
    return surface;
}

// Clears every pixel outside the fan that starts at the top and runs clockwise over amount of
// the full turn, seen from the rectangle's centre; the fan reaches the rectangle's edges.
void KeepRadial(SDL_Surface* surface, float amount)
{
    if (amount >= 1.0f)
    {
        return;
    }
    const float end = std::max(amount, 0.0f) * 2.0f * std::numbers::pi_v<float>;
    const float cx = static_cast<float>(surface->w) * 0.5f;
    const float cy = static_cast<float>(surface->h) * 0.5f;
    for (int y = 0; y < surface->h; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            // Angle clockwise from the top, in [0, 2 pi).
            const float dx = (static_cast<float>(x) + 0.5f - cx) / cx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / cy;
            float angle = std::atan2(dx, -dy);
            if (angle < 0.0f)
            {
                angle += 2.0f * std::numbers::pi_v<float>;
            }
            if (!(angle < end))
            {
                row[x] &= 0x00FFFFFFu;
            }
        }
    }
}

bool Opaque(const SDL_Surface* surface)
{
    for (int y = 0; y < surface->h; ++y)
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            if ((row[x] >> 24) != 0xFF)
            {
                return false;
            }
        }
    }
    return true;
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
} // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _pictures(PICTURE_LIMIT, PICTURE_BYTES), _texts(TEXT_LIMIT, TEXT_BYTES)
{
    (void)Library::Get();
}

UiRenderer::~UiRenderer() = default;

bool UiRenderer::Placed::SameAs(const Placed& other) const
{
    return Texture == other.Texture && TextureKey == other.TextureKey && SameRect(From, other.From) &&
           SameRect(To, other.To) && Alpha == other.Alpha && Packed(Fill) == Packed(other.Fill);
}

void UiRenderer::Draw(const ui::DrawList& list)
{
    Place(list);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
    SDL_RenderClear(_renderer);
    for (const Placed& placed : _placed)
    {
        Paint(placed);
    }
    _previous.swap(_placed);
    _previousBackground = _background;
    _drawnBefore = true;
}

const std::vector<SDL_Rect>& UiRenderer::DrawChanges(const ui::DrawList& list)
{
    const int width = list.Width;
    const int height = list.Height;
    const bool whole = !_drawnBefore || width != _width || height != _height;
    _width = width;
    _height = height;
    if (whole)
    {
        Draw(list);
        _changed.assign(1, SDL_Rect{0, 0, width, height});
        return _changed;
    }
    Place(list);
    if (Packed(_background) != Packed(_previousBackground))
    {
        _changed.assign(1, SDL_Rect{0, 0, width, height});
    }
    else
    {
        FindChanges();
    }
    double area = 0.0;
    for (const SDL_Rect& r : _changed)
    {
        area += static_cast<double>(r.w) * r.h;
    }
    if (area > WHOLE_REDRAW_SHARE * width * height)
    {
        Draw(list);
        _changed.assign(1, SDL_Rect{0, 0, width, height});
        return _changed;
    }
    SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
    for (const SDL_Rect& r : _changed)
    {
        SDL_RenderSetClipRect(_renderer, &r);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
        SDL_RenderFillRect(_renderer, &r);
        for (const Placed& placed : _placed)
        {
            if (Overlaps(placed.To, r))
            {
                Paint(placed);
            }
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _previous.swap(_placed);
    _previousBackground = _background;
    return _changed;
}

void UiRenderer::FindChanges()
{
    // Commands are matched by the graphic that made them. A changed, new or gone one changes
    // its old and new place; so does one whose order among the others changed.
    std::vector<SDL_Rect> changed;
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(_previous.size() * 2);
    for (std::size_t i = 0; i < _previous.size(); ++i)
    {
        const auto key = reinterpret_cast<const char*>(_previous[i].Source) + _previous[i].What;
        before.emplace(key, i);
    }
    std::vector<bool> matched(_previous.size(), false);
    std::size_t latest = 0;
    bool any = false;
    for (const Placed& now : _placed)
    {
        const auto it = before.find(reinterpret_cast<const char*>(now.Source) + now.What);
        if (it == before.end() || matched[it->second])
        {
            changed.push_back(now.To);
            continue;
        }
        const std::size_t j = it->second;
        matched[j] = true;
        if ((any && j < latest) || !now.SameAs(_previous[j]))
        {
            changed.push_back(_previous[j].To);
            changed.push_back(now.To);
        }
        latest = any ? std::max(latest, j) : j;
        any = true;
    }
    for (std::size_t j = 0; j < _previous.size(); ++j)
    {
        if (!matched[j])
        {
            changed.push_back(_previous[j].To);
        }
    }
    // Clipped to the target, then overlapping rectangles merged until none overlap.
    const SDL_Rect target{0, 0, _width, _height};
    _changed.clear();
    for (SDL_Rect r : changed)
    {
        SDL_Rect clipped;
        if (SDL_IntersectRect(&r, &target, &clipped) == SDL_TRUE)
        {
            _changed.push_back(clipped);
        }
    }
    for (bool merged = true; merged;)
    {
        merged = false;
        for (std::size_t i = 0; i < _changed.size() && !merged; ++i)
        {
            for (std::size_t k = i + 1; k < _changed.size(); ++k)
            {
                if (Overlaps(_changed[i], _changed[k]))
                {
                    _changed[i] = Union(_changed[i], _changed[k]);
                    _changed.erase(_changed.begin() + static_cast<std::ptrdiff_t>(k));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (_changed.size() > MAX_CHANGED_RECTS)
    {
        SDL_Rect all = _changed.front();
        for (const SDL_Rect& r : _changed)
        {
            all = Union(all, r);
        }
        _changed.assign(1, all);
    }
}

void UiRenderer::Place(const ui::DrawList& list)
{
    _background = ToSdl(list.Background);
    _background.a = 255;
    _placed.clear();
    _placed.reserve(list.Commands.size());
    for (const auto& command : list.Commands)
    {
        Placed placed;
        placed.Source = command.Source;
        placed.What = static_cast<int>(command.What) * PARTS;
        const bool shown = command.What == ui::DrawCommand::Kind::Image ? PlaceImage(command, placed)
                                                                        : PlaceText(command, placed);
        if (shown && placed.To.w > 0 && placed.To.h > 0)
        {
            _placed.push_back(placed);
        }
    }
}

SDL_Texture* UiRenderer::MakeTexture(SDL_Surface* surface)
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

SDL_Texture* UiRenderer::Baked(const ui::DrawCommand& command, int width, int height, std::size_t& keyHash)
{
    const ui::Sprite& sprite = command.Picture;
    const SDL_Color tint = ToSdl(command.Tint);
    const bool radial = command.Type == ui::ImageType::Filled && command.Fill == ui::FillMethod::Radial360;
    std::string key;
    switch (sprite.GetKind())
    {
    case ui::Sprite::Kind::None:
        key = "solid";
        break;
    case ui::Sprite::Kind::Rounded:
        key = fmt::format("rounded:{}", std::lround(sprite.Radius() * command.PixelScale));
        break;
    case ui::Sprite::Kind::Emoji:
    case ui::Sprite::Kind::File:
        key = fmt::format("{}|{}:{}", sprite.Name(), sprite.Source(), command.FlipX ? "flip" : "");
        break;
    }
    fmt::format_to(std::back_inserter(key), ":{}x{}:{:08x}", width, height, Packed(tint));
    if (radial)
    {
        fmt::format_to(std::back_inserter(key), ":radial{:08x}", std::bit_cast<Uint32>(command.FillAmount));
    }
    keyHash = std::hash<std::string>{}(key);
    bool found = false;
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
    case ui::Sprite::Kind::File: {
        SDL_Surface* picture = sprite.GetKind() == ui::Sprite::Kind::Emoji ? Library::Get().Emoji(sprite.Source())
                                                                           : Library::Get().File(sprite.Source());
        if (picture != nullptr)
        {
            surface = ScaledSurface(picture, width, height, tint, command.FlipX);
        }
        break;
    }
    }
    if (surface && radial)
    {
        KeepRadial(surface.get(), command.FillAmount);
    }
    return _pictures.Keep(key, MakeTexture(surface.get()));
}

bool UiRenderer::PlaceImage(const ui::DrawCommand& command, Placed& placed)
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
        SDL_Surface* picture = kind == ui::Sprite::Kind::Emoji ? Library::Get().Emoji(command.Picture.Source())
                                                               : Library::Get().File(command.Picture.Source());
        if (picture != nullptr && picture->w > 0 && picture->h > 0)
        {
            const float aspect = static_cast<float>(picture->w) / static_cast<float>(picture->h);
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
            from.y = command.FillOrigin == 0 ? height - from.h : 0;
        }
    }
    placed.To = {left + from.x, top + from.y, from.w, from.h};
    if (command.FlipX && command.Fill == ui::FillMethod::Horizontal && command.Type == ui::ImageType::Filled)
    {
        placed.To.x = left + (command.FillOrigin == 0 ? 0 : width - from.w);
    }
    placed.From = from;
    if (kind == ui::Sprite::Kind::Rounded && command.Type != ui::ImageType::Filled &&
        PlaceRoundedInParts(command, {left, top, width, height}, placed))
    {
        return false; // the parts are placed
    }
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

bool UiRenderer::PlaceRoundedInParts(const ui::DrawCommand& command, SDL_Rect to, const Placed& base)
{
    // A large rounded panel is its four corners, baked once into one small picture, and three
    // plain fills between them: the same pixels for a fraction of the memory and baking.
    const float radius = std::min({std::round(command.Picture.Radius() * command.PixelScale),
                                   static_cast<float>(to.w) * 0.5f, static_cast<float>(to.h) * 0.5f});
    const int corner = radius <= 0.0f ? 0 : static_cast<int>(std::ceil(radius));
    if (to.w * to.h < MIN_PARTED_AREA || 2 * corner > to.w || 2 * corner > to.h)
    {
        return false;
    }
    const SDL_Color tint = ToSdl(command.Tint);
    Placed part = base;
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
            _placed.push_back(part);
        }
        ++index;
    };
    fill({to.x + corner, to.y, to.w - 2 * corner, corner});
    fill({to.x, to.y + corner, to.w, to.h - 2 * corner});
    fill({to.x + corner, to.y + to.h - corner, to.w - 2 * corner, corner});
    if (corner == 0)
    {
        return true;
    }
    std::size_t key = 0;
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
        _placed.push_back(part);
    }
    return true;
}

bool UiRenderer::PlaceText(const ui::DrawCommand& command, Placed& placed)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(command.FontSize * command.PixelScale)));
    TTF_Font* font = Library::Get().TextFont(command.Font, pixels);
    if (font == nullptr || !(command.Rect.Width >= 1.0f))
    {
        return false;
    }
    const int column = static_cast<int>(command.Alignment) % 3;
    const int row = static_cast<int>(command.Alignment) / 3;
    // The wrap width is a whole number of pixels; a box wider than this wraps nowhere anyway,
    // and a width beyond the range of int cannot be converted.
    constexpr float WIDEST_WRAP = 16384.0f;
    const int wrap = static_cast<int>(std::floor(std::min(command.Rect.Width, WIDEST_WRAP)));
    SDL_Color tint = ToSdl(command.Tint);
    const std::string key = fmt::format("{}|{}|{}|{}|{:06x}|{}", static_cast<int>(command.Font), pixels, wrap, column,
                                        Packed(tint) & 0xFFFFFFu, command.String);
    bool found = false;
    SDL_Texture* texture = _texts.Find(key, found);
    if (!found)
    {
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, command.String.c_str(),
                                                          SDL_Color{tint.r, tint.g, tint.b, 255}, wrap),
                           SDL_FreeSurface);
        texture = _texts.Keep(key, surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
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
    const float x = column == 0 ? r.X : column == 1 ? r.X + (r.Width - static_cast<float>(tw)) * 0.5f
                                                    : r.X + r.Width - static_cast<float>(tw);
    const float y = row == 0 ? r.Y : row == 1 ? r.Y + (r.Height - static_cast<float>(th)) * 0.5f
                                              : r.Y + r.Height - static_cast<float>(th);
    placed.Texture = texture;
    placed.TextureKey = std::hash<std::string>{}(key);
    placed.From = {0, 0, tw, th};
    placed.To = {static_cast<int>(std::round(x)), static_cast<int>(std::round(y)), tw, th};
    placed.Alpha = tint.a;
    return true;
}

void UiRenderer::Paint(const Placed& placed)
{
    if (placed.Texture == nullptr)
    {
        SDL_SetRenderDrawBlendMode(_renderer, placed.Fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, placed.Fill.r, placed.Fill.g, placed.Fill.b, placed.Fill.a);
        SDL_RenderFillRect(_renderer, &placed.To);
        return;
    }
    SDL_SetTextureAlphaMod(placed.Texture, placed.Alpha);
    SDL_RenderCopy(_renderer, placed.Texture, &placed.From, &placed.To);
}

} // namespace engine::sdl
