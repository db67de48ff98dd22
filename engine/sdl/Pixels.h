#pragma once

#include "engine/ui/Color.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_surface.h>

#include <memory>

namespace engine::sdl::pixels
{

// The pixel work of drawing: colours in SDL's form, surfaces baked in software (rounded
// panels, scaled and tinted pictures, radial fills) and rectangle arithmetic. Surfaces are
// 32-bit ARGB.

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

[[nodiscard]] Uint8 Channel(float value);
[[nodiscard]] SDL_Color ToSdl(ui::Color color);
// The colour as one ARGB word.
[[nodiscard]] Uint32 Packed(SDL_Color c);

[[nodiscard]] SurfacePtr NewSurface(int width, int height);
// A rounded rectangle with soft edges in the tint's colour.
[[nodiscard]] SurfacePtr RoundedSurface(int width, int height, float radius, SDL_Color tint);
// The picture scaled to width x height (linear filtering), tinted and mirrored as asked.
[[nodiscard]] SurfacePtr ScaledSurface(SDL_Surface* picture, int width, int height, SDL_Color tint,
                                       bool flipX);
// A plain surface of the tint, for a radial fill without a picture.
[[nodiscard]] SurfacePtr SolidSurface(int width, int height, SDL_Color tint);
// Clears every pixel outside the fan that starts at the top and runs clockwise over amount of
// the full turn, seen from the rectangle's centre; the fan reaches the rectangle's edges.
void KeepRadial(SDL_Surface* surface, float amount);
// Blends the colour over the rectangle of a 32-bit surface, clipped to the surface, with the
// same arithmetic as SDL's blended fill but four pixels at a time where the processor can: a
// veil over the whole window costs a few instructions a pixel instead of tens. Answers false, touching
// nothing, for a surface of another depth or one that must be locked.
bool BlendFill(SDL_Surface* surface, SDL_Rect rect, SDL_Color colour);
// Whether every pixel is fully opaque.
[[nodiscard]] bool Opaque(const SDL_Surface* surface);

[[nodiscard]] bool Overlaps(const SDL_Rect& a, const SDL_Rect& b);
[[nodiscard]] SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
[[nodiscard]] bool SameRect(const SDL_Rect& a, const SDL_Rect& b);

} // namespace engine::sdl::pixels
