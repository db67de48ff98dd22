#pragma once

#include "engine/sdl/TextureCache.h"
#include "engine/ui/DrawList.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl
{

// Resolves draw commands to what the target receives: a texture at its final size (tint, scale,
// mirroring and radial fill baked in) copied one to one, or a plain fill. A large rounded panel
// becomes several parts (corners and fills). Keeps the baked pictures and texts of one renderer,
// least recently used first out, but never one still on screen: what is shown is never baked
// again because more of it is shown than a cache would hold.
class CommandPlacer
{
public:
    // One piece of a command as the target receives it.
    struct Part
    {
        const void* Source = nullptr;
        SDL_Texture* Texture = nullptr;
        SDL_Rect From{};              // the part of the texture shown
        SDL_Rect To{};                // where on the target
        std::uint32_t TextureKey = 0; // the hash of the texture's cache key, told apart from a
                                      // texture made later at the same address
        int What = 0;                 // the command's kind times PARTS plus the part's number
        SDL_Color Fill{};             // a plain fill's colour (no texture)
        Uint8 Alpha = 255;            // a text's opacity

        [[nodiscard]] bool SameAs(const Part& other) const;
    };
    // Parts of one command (a panel's corners and fills) are told apart within Part::What.
    static constexpr int PARTS = 16;

    explicit CommandPlacer(SDL_Renderer* renderer);

    // Starts a frame; a whole frame places every command it shows (see TextureCache).
    void BeginFrame(bool whole);
    // The caches have grown well past their limits: the next frame should be whole.
    [[nodiscard]] bool Overfull() const { return _pictures.Overfull() || _texts.Overfull(); }
    // Appends the command's parts to out (none when it shows nothing).
    void Place(const ui::DrawCommand& command, std::vector<Part>& out);

private:
    bool PlaceImage(const ui::DrawCommand& command, Part& placed, std::vector<Part>& out);
    bool PlaceText(const ui::DrawCommand& command, Part& placed);
    bool PlaceRoundedInParts(const ui::DrawCommand& command, SDL_Rect to, const Part& base,
                             std::vector<Part>& out);
    SDL_Texture* Baked(const ui::DrawCommand& command, int width, int height, std::uint32_t& keyHash);
    SDL_Texture* MakeTexture(SDL_Surface* surface);

    SDL_Renderer* _renderer;
    TextureCache _pictures;
    TextureCache _texts;
    std::string _key; // reused for each cache key, so that looking up costs no allocation
};

} // namespace engine::sdl
