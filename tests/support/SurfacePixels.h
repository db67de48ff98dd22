#pragma once

#include <SDL.h>

#include <algorithm>

namespace support
{

// The pixels in which two 32-bit surfaces differ, over the bits of mask: every bit by default;
// 0x00FFFFFF leaves out an alpha byte that a target's format does not keep. Surfaces of other
// sizes differ in every pixel.
inline int DifferentPixels(const SDL_Surface& a, const SDL_Surface& b, Uint32 mask = 0xFFFFFFFFu)
{
    if (a.w != b.w || a.h != b.h)
    {
        return std::max(a.w * a.h, b.w * b.h);
    }
    int different = 0;
    for (int y = 0; y < a.h; ++y)
    {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x)
        {
            different += (rowA[x] & mask) != (rowB[x] & mask) ? 1 : 0;
        }
    }
    return different;
}

} // namespace support
