#pragma once

#include "engine/ui/DrawList.h"

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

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

private:
    void DrawImage(const ui::DrawCommand& command);
    void DrawText(const ui::DrawCommand& command);
    void DrawRadial(SDL_Texture* texture, const ui::DrawCommand& command, float x, float y, float w, float h);
    SDL_Texture* PictureTexture(const ui::Sprite& sprite, int width, int height, float pixelScale);
    SDL_Texture* Cached(const std::string& key) const;
    SDL_Texture* Keep(const std::string& key, SDL_Texture* texture);
    static void MakeRoom(std::map<std::string, SDL_Texture*>& cache);
    static void Free(std::map<std::string, SDL_Texture*>& cache);

    SDL_Renderer* _renderer;
    std::map<std::string, SDL_Texture*> _textures;
    // Emptied when they grow large: texts change (a countdown) and panels change size (a pop).
    std::map<std::string, SDL_Texture*> _texts;
    std::map<std::string, SDL_Texture*> _panels;
};

} // namespace engine::sdl
