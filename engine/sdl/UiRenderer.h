#pragma once

#include "engine/ui/DrawList.h"

#include "engine/sdl/TextureCache.h"

#include <SDL_rect.h>
#include <SDL_pixels.h>

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl
{

// Draws the UI's draw list with an SDL renderer. The window draws every frame through it and
// the headless screenshot draws through it into a software renderer on a surface, so both show
// the same picture.
//
// Supports: plain and rounded panels in a colour, PNG sprites, colour emoji glyphs (the
// system's colour emoji font), horizontal, vertical and radial fills, mirroring along x, and
// text in the system's sans-serif font (regular and bold), wrapped to its rectangle and placed
// by its alignment. Does not support: rotation, masks, nine-slicing of PNG sprites, or emoji
// inside texts (the text font has no emoji).
class UiRenderer
{
public:
    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Clears to the list's background and draws every command, back to front.
    void Draw(const ui::DrawList& list);
    // Draws only what differs from the list this renderer drew last, into a target that keeps
    // its pixels between frames (a window surface): each changed rectangle is cleared and every
    // command over it drawn again, clipped to it. The first list, a new size or background, or a
    // list that changed nearly everywhere is drawn whole. Answers the rectangles drawn (empty
    // when nothing changed).
    const std::vector<SDL_Rect>& DrawChanges(const ui::DrawList& list);

private:
    // One command resolved to what the target receives: a texture at its final size (tint,
    // scale, mirroring and radial fill baked in) copied one to one, or a plain fill.
    struct Placed
    {
        const void* Source = nullptr;
        int What = 0;
        SDL_Texture* Texture = nullptr;
        std::size_t TextureKey = 0; // the hash of the texture's cache key
        SDL_Rect From{};            // the part of the texture shown
        SDL_Rect To{};              // where on the target
        SDL_Color Fill{};           // a plain fill's colour (no texture)
        Uint8 Alpha = 255;          // a text's opacity

        [[nodiscard]] bool SameAs(const Placed& other) const;
    };

    void Place(const ui::DrawList& list);
    bool PlaceImage(const ui::DrawCommand& command, Placed& placed);
    bool PlaceText(const ui::DrawCommand& command, Placed& placed);
    bool PlaceRoundedInParts(const ui::DrawCommand& command, SDL_Rect to, const Placed& base);
    // Parts of one command (a panel's corners and fills) are told apart within Placed::What.
    static constexpr int PARTS = 16;
    SDL_Texture* Baked(const ui::DrawCommand& command, int width, int height, std::size_t& keyHash);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void Paint(const Placed& placed);
    void FindChanges();

    SDL_Renderer* _renderer;
    TextureCache _pictures;
    TextureCache _texts;
    std::vector<Placed> _placed;
    std::vector<Placed> _previous;
    std::vector<SDL_Rect> _changed;
    SDL_Color _background{};
    SDL_Color _previousBackground{};
    int _width = 0;
    int _height = 0;
    bool _drawnBefore = false;
};

} // namespace engine::sdl
