/*
 * Makes and edits 32-bit pictures in main memory, one pixel word at a time. Colours come in as
 * floats, become bytes and are then packed into words that match the surfaces' layout, so they can
 * be written as they are. The baking functions hand back owned surfaces, null when SDL could not
 * make one, so callers must test the result. KeepRadial and Opaque take the ARGB layout for
 * granted, while BlendFill checks the format first. No state is kept between calls.
 */
#include "engine/sdl/Pixels.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine::sdl::pixels
{

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(ui::Color color)
{
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

Uint32 Packed(SDL_Color c)
{
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

SurfacePtr NewSurface(int width, int height)
{
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
}

// Only the corner squares need a distance; the rest of each row is the tint itself.
SurfacePtr RoundedSurface(int width, int height, float radius, SDL_Color tint)
{
    SurfacePtr surface = NewSurface(width, height);
    if (!surface)
    {
        return surface;
    }
    // Half the shorter side is the most a corner can take: radius 30 on a 40x20 panel becomes 10.
    // This also keeps the lower bound of the clamps in cornerPixel from passing the upper one.
    radius = std::min({radius, width * 0.5f, height * 0.5f});
    const Uint32 rgb = Packed(tint) & 0x00FFFFFFu;
    const int corner = radius <= 0.0f ? 0 : static_cast<int>(std::ceil(radius));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    const Uint32 full = (Uint32{tint.a} << 24) | rgb;
    // Only the ring of pixels that the curve crosses is weighed with a root: the squared
    // distance tells the ones well inside (whole) and well outside (clear), with a margin so
    // that no pixel near either edge of the ring is decided differently.
    const float inner = std::max(radius - 0.5f, 0.0f);
    const float wellInside = inner * inner * 0.999f;
    const float wellOutside = (radius + 0.5f) * (radius + 0.5f) * 1.001f;
    // Measures how far the pixel's centre lies from the panel shrunk by radius on every side. In a
    // 16x16 panel with radius 8, pixel (2, 2) is 5.5 off on both axes, 7.78 in all, so its
    // coverage is 0.72 and an opaque tint gets alpha 184.
    const auto cornerPixel = [&](int x, int y) {
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        const float dx = px - std::clamp(px, radius, static_cast<float>(width) - radius);
        const float dy = py - std::clamp(py, radius, static_cast<float>(height) - radius);
        const float squared = dx * dx + dy * dy;
        if (squared < wellInside)
        {
            return full;
        }
        if (squared > wellOutside)
        {
            // Alpha 0 over the tint's own colour, so that filtering across the edge does not mix
            // in black.
            return rgb;
        }
        const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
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
            // Starting no earlier than corner keeps a column from being worked out twice where the
            // corners meet: width 15 with radius 7.5 has corner 8, so the left loop takes 0 to 7
            // and this one 8 to 14.
            for (int x = std::max(width - corner, corner); x < width; ++x)
            {
                row[x] = cornerPixel(x, y);
            }
        }
    }
    return surface;
}

SurfacePtr ScaledSurface(SDL_Surface* picture, int width, int height, SDL_Color tint, bool flipX)
{
    // A converted copy leaves the caller's picture untouched and gives the linear stretch the
    // matching 32-bit formats it needs.
    SurfacePtr source(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    SurfacePtr surface = NewSurface(width, height);
    if (!source || !surface)
    {
        return {nullptr, SDL_FreeSurface};
    }
    // With blending on, the copy would be mixed into the clear target and its half-transparent
    // pixels would change.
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
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        if (tinted)
        {
            for (int x = 0; x < width; ++x)
            {
                const Uint32 p = row[x];
                // Adding 127 rounds to the nearest: 201 by 128 is 25728, and 25855 / 255 gives 101
                // where plain division gives 100.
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

SurfacePtr SolidSurface(int width, int height, SDL_Color tint)
{
    SurfacePtr surface = NewSurface(width, height);
    if (surface)
    {
        SDL_FillRect(surface.get(), nullptr, Packed(tint));
    }
    return surface;
}

void KeepRadial(SDL_Surface* surface, float amount)
{
    if (amount >= 1.0f)
    {
        return;
    }
    // An amount of 0.25 ends the fan at pi / 2. Amounts below 0 count as 0, for which no angle
    // passes the test below and every pixel is cleared.
    const float end = std::max(amount, 0.0f) * 2.0f * std::numbers::pi_v<float>;
    // Offsets are divided by these half sizes, so the angle is taken as if the rectangle were
    // square: the top right corner of a 200x100 surface lies at an eighth of the turn.
    const float cx = static_cast<float>(surface->w) * 0.5f;
    const float cy = static_cast<float>(surface->h) * 0.5f;
    for (int y = 0; y < surface->h; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            // Angle clockwise from the top, in [0, 2 pi).
            const float dx = (static_cast<float>(x) + 0.5f - cx) / cx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / cy;
            float angle = std::atan2(dx, -dy);
            if (angle < 0.0f)
            {
                // The left half comes back negative: straight left is -pi / 2 and becomes 3 pi /
                // 2.
                angle += 2.0f * std::numbers::pi_v<float>;
            }
            if (!(angle < end))
            {
                row[x] &= 0x00FFFFFFu;
            }
        }
    }
}

namespace
{
// x / 255 for each 16-bit lane of x holding at most 255 * 255: exact there, and free of carries
// from one lane into the next.
constexpr Uint32 DividedBy255(Uint32 lanes)
{
    // For 255 * 255 = 65025 the sum is 65025 + 254 + 1 = 65280, whose high byte is 255.
    return ((lanes + ((lanes >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu;
}
} // namespace

bool BlendFill(SDL_Surface* surface, SDL_Rect rect, SDL_Color colour)
{
    if (surface == nullptr || SDL_MUSTLOCK(surface) ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         surface->format->format != SDL_PIXELFORMAT_RGB888))
    {
        return false;
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect area;
    if (SDL_IntersectRect(&rect, &whole, &area) == SDL_FALSE)
    {
        // An empty overlap counts as done; false is kept for surfaces this code does not write.
        return true;
    }
    // SDL's blend: the colour is weighed by its alpha once, then each channel of a pixel
    // becomes channel * (255 - alpha) / 255 plus the weighed colour; the alpha channel, where
    // the surface has one, the same way with the colour's alpha (one without gets 0 there, as
    // from SDL). Red with blue, and alpha with green, share a word of two 16-bit lanes.
    const Uint32 alpha = colour.a;
    // With alpha 128, a channel of 200 under a colour of 100 becomes 200 * 127 / 255 = 99 plus 100
    // * 128 / 255 = 50, so 149.
    const Uint32 keep = 255u - alpha;
    const bool withAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    const Uint32 redBlue = DividedBy255(((Uint32{colour.r} << 16) | colour.b) * alpha);
    const Uint32 alphaGreen =
        DividedBy255(((withAlpha ? alpha * 255u : 0u) << 16) | (Uint32{colour.g} * alpha));
    const Uint32 alphaMask = withAlpha ? 0x00FF00FFu : 0x000000FFu;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16-bit lane; the loop below does what is left.
    const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i one = _mm_set1_epi16(1);
    const auto lane = [](Uint32 value) { return static_cast<short>(value & 0xFFu); };
    // In memory a pixel's bytes run blue, green, red, alpha, so the lanes alternate between the
    // two words.
    const __m128i added =
        _mm_setr_epi16(lane(redBlue), lane(alphaGreen), lane(redBlue >> 16), lane(alphaGreen >> 16),
                       lane(redBlue), lane(alphaGreen), lane(redBlue >> 16), lane(alphaGreen >> 16));
    const __m128i kept = _mm_set1_epi32(withAlpha ? -1 : 0x00FFFFFF);
    const auto blendTwo = [&](__m128i channels) {
        // The low 16 bits hold the whole product, at most 65025. The shifts must be unsigned, as
        // it can pass 32767.
        const __m128i product = _mm_mullo_epi16(channels, keepLanes);
        const __m128i divided =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), one), 8);
        return _mm_add_epi16(divided, added);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        int x = area.x;
#if defined(__SSE2__)
        for (; x + 4 <= area.x + area.w; x += 4)
        {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i zero = _mm_setzero_si128();
            const __m128i low = blendTwo(_mm_unpacklo_epi8(four, zero));
            const __m128i high = blendTwo(_mm_unpackhi_epi8(four, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                             _mm_and_si128(_mm_packus_epi16(low, high), kept));
        }
#endif
        for (; x < area.x + area.w; ++x)
        {
            const Uint32 pixel = row[x];
            // Neither sum can carry into the next lane: the kept part is at most keep and the
            // added part at most alpha, together 255.
            const Uint32 rb = DividedBy255((pixel & 0x00FF00FFu) * keep) + redBlue;
            const Uint32 ag = DividedBy255(((pixel >> 8) & alphaMask) * keep) + alphaGreen;
            row[x] = rb | (ag << 8);
        }
    }
    return true;
}

// Stops at the first pixel below full alpha; a surface without pixels counts as opaque.
bool Opaque(const SDL_Surface* surface)
{
    for (int y = 0; y < surface->h; ++y)
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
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

// Rectangles that merely touch do not overlap: one at x 0 with width 10 stops short of one at x
// 10.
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

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace engine::sdl::pixels
