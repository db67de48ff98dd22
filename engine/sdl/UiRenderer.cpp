#include "engine/sdl/UiRenderer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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
constexpr std::size_t CACHE_LIMIT = 512;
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
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (surface == nullptr)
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

// A white rounded rectangle with soft edges, tinted when drawn.
SDL_Surface* RoundedSurface(int width, int height, float radius)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
    {
        return nullptr;
    }
    radius = std::min({radius, width * 0.5f, height * 0.5f});
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
            const float distance = std::hypot(px - cx, py - cy);
            const float coverage = radius <= 0.0f ? 1.0f : std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            const auto alpha = static_cast<Uint32>(std::lround(coverage * 255.0f));
            pixels[y * pitch + x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}
} // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer) : _renderer(renderer) { (void)Library::Get(); }

UiRenderer::~UiRenderer()
{
    Free(_textures);
    Free(_texts);
    Free(_panels);
}

void UiRenderer::Free(std::map<std::string, SDL_Texture*>& cache)
{
    for (auto& [key, texture] : cache)
    {
        if (texture != nullptr)
        {
            SDL_DestroyTexture(texture);
        }
    }
    cache.clear();
}

void UiRenderer::MakeRoom(std::map<std::string, SDL_Texture*>& cache)
{
    if (cache.size() >= CACHE_LIMIT)
    {
        Free(cache);
    }
}

void UiRenderer::Draw(const ui::DrawList& list)
{
    const SDL_Color background = ToSdl(list.Background);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    for (const auto& command : list.Commands)
    {
        if (command.What == ui::DrawCommand::Kind::Image)
        {
            DrawImage(command);
        }
        else
        {
            DrawText(command);
        }
    }
}

SDL_Texture* UiRenderer::Cached(const std::string& key) const
{
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second;
}

SDL_Texture* UiRenderer::Keep(const std::string& key, SDL_Texture* texture)
{
    if (texture != nullptr)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return _textures[key] = texture;
}

SDL_Texture* UiRenderer::PictureTexture(const ui::Sprite& sprite, int width, int height, float pixelScale)
{
    switch (sprite.GetKind())
    {
    case ui::Sprite::Kind::None:
        return nullptr;
    case ui::Sprite::Kind::Rounded: {
        const int radius = static_cast<int>(std::lround(sprite.Radius() * pixelScale));
        const std::string key = fmt::format("rounded:{}x{}:{}", width, height, radius);
        if (auto it = _panels.find(key); it != _panels.end())
        {
            return it->second;
        }
        MakeRoom(_panels);
        SDL_Surface* surface = RoundedSurface(std::max(width, 1), std::max(height, 1), static_cast<float>(radius));
        SDL_Texture* texture = surface == nullptr ? nullptr : SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        if (texture != nullptr)
        {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        return _panels[key] = texture;
    }
    case ui::Sprite::Kind::Emoji:
    case ui::Sprite::Kind::File: {
        const std::string key = sprite.Name() + "|" + sprite.Source();
        if (_textures.contains(key))
        {
            return Cached(key);
        }
        SDL_Surface* surface = sprite.GetKind() == ui::Sprite::Kind::Emoji ? Library::Get().Emoji(sprite.Source())
                                                                           : Library::Get().File(sprite.Source());
        return Keep(key, surface == nullptr ? nullptr : SDL_CreateTextureFromSurface(_renderer, surface));
    }
    }
    return nullptr;
}

void UiRenderer::DrawImage(const ui::DrawCommand& command)
{
    float x = command.Rect.X;
    float y = command.Rect.Y;
    float w = command.Rect.Width;
    float h = command.Rect.Height;
    if (w < 0.5f || h < 0.5f)
    {
        return;
    }
    SDL_Texture* texture = PictureTexture(command.Picture, static_cast<int>(std::lround(w)),
                                          static_cast<int>(std::lround(h)), command.PixelScale);
    if (texture == nullptr && command.Picture.GetKind() != ui::Sprite::Kind::None &&
        command.Picture.GetKind() != ui::Sprite::Kind::Rounded)
    {
        return; // a picture that cannot be drawn shows nothing rather than a blank box
    }
    int textureWidth = 1;
    int textureHeight = 1;
    if (texture != nullptr)
    {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    if (command.PreserveAspect && texture != nullptr)
    {
        const float aspect = static_cast<float>(textureWidth) / static_cast<float>(textureHeight);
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
    const SDL_Color tint = ToSdl(command.Tint);
    if (command.Type == ui::ImageType::Filled && command.Fill == ui::FillMethod::Radial360)
    {
        DrawRadial(texture, command, x, y, w, h);
        return;
    }
    // The part of the picture a fill shows, as fractions of it.
    float u0 = 0.0f;
    float u1 = 1.0f;
    float v0 = 0.0f;
    float v1 = 1.0f;
    if (command.Type == ui::ImageType::Filled)
    {
        const float amount = command.FillAmount;
        if (command.Fill == ui::FillMethod::Horizontal)
        {
            (command.FillOrigin == 0 ? u1 : u0) = command.FillOrigin == 0 ? amount : 1.0f - amount;
        }
        else
        {
            (command.FillOrigin == 0 ? v0 : v1) = command.FillOrigin == 0 ? 1.0f - amount : amount;
        }
    }
    const SDL_FRect target{x + w * u0, y + h * v0, w * (u1 - u0), h * (v1 - v0)};
    if (texture == nullptr)
    {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(_renderer, &target);
        return;
    }
    const SDL_Rect source{static_cast<int>(std::lround(textureWidth * u0)), static_cast<int>(std::lround(textureHeight * v0)),
                          std::max(1, static_cast<int>(std::lround(textureWidth * (u1 - u0)))),
                          std::max(1, static_cast<int>(std::lround(textureHeight * (v1 - v0))))};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(_renderer, texture, &source, &target, 0.0, nullptr,
                      command.FlipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void UiRenderer::DrawRadial(SDL_Texture* texture, const ui::DrawCommand& command, float x, float y, float w, float h)
{
    // A fan from the centre, clockwise from the top, reaching the rectangle's edge; the
    // rectangle's corners are points of the fan so that its edges stay straight.
    const float end = command.FillAmount * 2.0f * std::numbers::pi_v<float>;
    const float halfW = w * 0.5f;
    const float halfH = h * 0.5f;
    const float corner = std::atan2(halfW, halfH);
    std::vector<float> angles;
    constexpr int STEPS = 96;
    for (int i = 0; i <= STEPS; ++i)
    {
        const float a = end * static_cast<float>(i) / STEPS;
        angles.push_back(a);
    }
    for (const float c : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                          2.0f * std::numbers::pi_v<float> - corner})
    {
        if (c < end)
        {
            angles.push_back(c);
        }
    }
    std::sort(angles.begin(), angles.end());
    const SDL_Color tint = ToSdl(command.Tint);
    const SDL_FPoint centre{x + halfW, y + halfH};
    auto vertex = [&](SDL_FPoint p) {
        return SDL_Vertex{p, tint, SDL_FPoint{(p.x - x) / w, (p.y - y) / h}};
    };
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
    {
        SDL_FPoint points[2];
        for (int k = 0; k < 2; ++k)
        {
            const float a = angles[i + static_cast<std::size_t>(k)];
            const float dx = std::sin(a);
            const float dy = -std::cos(a);
            const float reachX = std::abs(dx) < 1e-6f ? 1e9f : halfW / std::abs(dx);
            const float reachY = std::abs(dy) < 1e-6f ? 1e9f : halfH / std::abs(dy);
            const float reach = std::min(reachX, reachY);
            points[k] = {centre.x + dx * reach, centre.y + dy * reach};
        }
        vertices.push_back(vertex(centre));
        vertices.push_back(vertex(points[0]));
        vertices.push_back(vertex(points[1]));
    }
    if (texture != nullptr)
    {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void UiRenderer::DrawText(const ui::DrawCommand& command)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(command.FontSize * command.PixelScale)));
    TTF_Font* font = Library::Get().TextFont(command.Font, pixels);
    if (font == nullptr || !(command.Rect.Width >= 1.0f))
    {
        return;
    }
    const int column = static_cast<int>(command.Alignment) % 3;
    const int row = static_cast<int>(command.Alignment) / 3;
    // The wrap width is a whole number of pixels; a box wider than this wraps nowhere anyway,
    // and a width beyond the range of int cannot be converted.
    constexpr float WIDEST_WRAP = 16384.0f;
    const int wrap = static_cast<int>(std::floor(std::min(command.Rect.Width, WIDEST_WRAP)));
    const std::string key = fmt::format("{}|{}|{}|{}|{}", static_cast<int>(command.Font), pixels, wrap, column,
                                        command.String);
    SDL_Texture* texture = nullptr;
    if (auto it = _texts.find(key); it != _texts.end())
    {
        texture = it->second;
    }
    else
    {
        MakeRoom(_texts);
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, command.String.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        if (surface != nullptr)
        {
            texture = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
            if (texture != nullptr)
            {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
        }
        _texts[key] = texture;
    }
    if (texture == nullptr)
    {
        return;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const ui::ScreenRect& r = command.Rect;
    const float x = column == 0 ? r.X : column == 1 ? r.X + (r.Width - static_cast<float>(tw)) * 0.5f
                                                    : r.X + r.Width - static_cast<float>(tw);
    const float y = row == 0 ? r.Y : row == 1 ? r.Y + (r.Height - static_cast<float>(th)) * 0.5f
                                              : r.Y + r.Height - static_cast<float>(th);
    const SDL_Color tint = ToSdl(command.Tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(tw), static_cast<float>(th)};
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
}

} // namespace engine::sdl
