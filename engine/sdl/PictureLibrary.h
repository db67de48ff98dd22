#pragma once

#include "engine/core/MappedFile.h"
#include "engine/sdl/EmojiPictureFile.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <optional>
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

    // The text font of this style set to this many pixels, or nullptr when it cannot be opened.
    // It stays at that size until the next call: use it before asking again.
    TTF_Font* TextFont(ui::FontStyle style, int pixels);
    // The glyph's colour picture, or nullptr when it cannot be drawn: from the emoji pictures
    // file when one is in use and holds it, otherwise rendered from the emoji font.
    SDL_Surface* Emoji(const std::string& glyph);
    // Takes the glyphs' pictures from the file at path (made by cafe_emoji_pictures) from the
    // next glyph on, as far as it holds them and was rendered from the font in use; the file is
    // opened when a glyph is first asked for.
    void UseEmojiPictures(std::string path);
    // The stamp that pictures rendered from the emoji font in use carry (the font engine
    // started); nullopt without the font.
    [[nodiscard]] std::optional<EmojiPictureFile::Stamp> EmojiStamp() const;
    // The PNG file's picture, or nullptr when it cannot be read.
    SDL_Surface* File(const std::string& path);

    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

private:
    PictureLibrary();
    ~PictureLibrary();
    void Warn(const std::string& message);

    // Every file used, the last one in use now: the pictures taken from one show its pixels, so
    // none goes before the library, whose surfaces are let go of first.
    std::vector<std::unique_ptr<EmojiPictureFile>> _pictureFiles;
    std::string _picturesPath;
    bool _picturesTried = false;
    // A text font, at the size it was last set to, and its file, mapped: the font reads these
    // bytes as it goes, so they stay as long as the font (nullopt when the file could not be
    // read; Font is nullptr then, or when the file is no font).
    struct StyleFont
    {
        TTF_Font* Font = nullptr;
        int Pixels = 0;
        std::optional<MappedFile> File;
    };
    std::map<ui::FontStyle, StyleFont> _fonts;
    std::map<std::string, SDL_Surface*, std::less<>> _emoji;
    std::map<std::string, SDL_Surface*, std::less<>> _files;
    TTF_Font* _emojiFont = nullptr;
    bool _emojiTried = false;
    std::vector<std::string> _warned;
};

} // namespace engine::sdl
