#pragma once

#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl
{

// The fonts and the decoded pictures (PNG files, colour emoji glyphs) that drawing needs. They
// do not depend on a renderer, so one library serves the process: every renderer and every run.
// Each problem (a font or a file that cannot be read) is logged once, not once per frame.
class PictureLibrary
{
public:
    static PictureLibrary& Get();

    // The text font of this style at this many pixels, or nullptr when it cannot be opened.
    TTF_Font* TextFont(ui::FontStyle style, int pixels);
    // The glyph's colour picture, or nullptr when it cannot be drawn.
    SDL_Surface* Emoji(const std::string& glyph);
    // The PNG file's picture, or nullptr when it cannot be read.
    SDL_Surface* File(const std::string& path);

    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

private:
    PictureLibrary();
    ~PictureLibrary();
    void Warn(const std::string& message);

    std::map<std::pair<ui::FontStyle, int>, TTF_Font*> _fonts;
    std::map<std::string, SDL_Surface*, std::less<>> _emoji;
    std::map<std::string, SDL_Surface*, std::less<>> _files;
    TTF_Font* _emojiFont = nullptr;
    bool _emojiTried = false;
    std::vector<std::string> _warned;
};

} // namespace engine::sdl
