#include "engine/sdl/PictureLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::sdl
{

namespace
{
constexpr const char* TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* EMOJI_FONT = CAFE_EMOJI_FONT; // named by the build (CMakeLists.txt)
// The colour emoji font holds bitmaps of this one size only.
constexpr int EMOJI_SIZE = 109;
} // namespace

PictureLibrary& PictureLibrary::Get()
{
    static PictureLibrary library;
    return library;
}

PictureLibrary::PictureLibrary()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
    {
        Warn(fmt::format("text cannot be drawn: {}", TTF_GetError()));
    }
    IMG_Init(IMG_INIT_PNG);
}

// The library lives until the program ends; it lets go of its fonts and pictures then, so that a
// leak check at exit finds only what was really lost. The font engine is never shut down before,
// so closing the fonts here is safe.
PictureLibrary::~PictureLibrary()
{
    for (auto& [style, open] : _fonts)
    {
        if (open.Font != nullptr)
        {
            TTF_CloseFont(open.Font);
        }
    }
    if (_emojiFont != nullptr)
    {
        TTF_CloseFont(_emojiFont);
    }
    // The emoji surfaces go before the file whose pixels some of them show.
    for (auto* pictures : {&_emoji, &_files})
    {
        for (auto& [key, picture] : *pictures)
        {
            SDL_FreeSurface(picture);
        }
    }
}

TTF_Font* PictureLibrary::TextFont(ui::FontStyle style, int pixels)
{
    // One font of each style, set to the size asked for: the shaping tables that the font
    // library builds for a font then serve every size, instead of being built again for each
    // size opened (the most of what the first text of a size costs). Text is drawn once and then
    // kept as a picture, so the glyphs that a change of size lets go of are seldom needed again.
    if (auto it = _fonts.find(style); it != _fonts.end())
    {
        StyleFont& open = it->second;
        if (open.Font != nullptr && open.Pixels != pixels)
        {
            if (TTF_SetFontSize(open.Font, pixels) != 0)
            {
                Warn(fmt::format("the text font cannot be set to {} pixels: {}", pixels, TTF_GetError()));
                return nullptr;
            }
            open.Pixels = pixels;
        }
        return open.Font;
    }
    // The font file is mapped once per style and the font reads its glyphs from those bytes,
    // instead of seeking and reading the file for each.
    const char* path = style == ui::FontStyle::Bold ? BOLD_FONT : TEXT_FONT;
    std::string error;
    std::optional<MappedFile> mapped = RegularFile::Map(path, error);
    TTF_Font* font = nullptr;
    if (!mapped)
    {
        Warn(fmt::format("the text font '{}' cannot be read: {}", path, error));
    }
    else
    {
        font =
            TTF_OpenFontRW(SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size())), 1, pixels);
        if (font == nullptr)
        {
            Warn(fmt::format("the text font '{}' cannot be opened: {}", path, TTF_GetError()));
        }
    }
    auto& open = _fonts[style];
    open = {font, pixels, std::move(mapped)};
    return open.Font;
}

void PictureLibrary::UseEmojiPictures(std::string path)
{
    _picturesPath = std::move(path);
    _picturesTried = false;
    // A file of its own, opened when a glyph is next asked for; the one used before stays.
    _pictureFiles.push_back(std::make_unique<EmojiPictureFile>());
}

std::optional<EmojiPictureFile::Stamp> PictureLibrary::EmojiStamp() const
{
    return EmojiPictureFile::StampOf(EMOJI_FONT, EMOJI_SIZE);
}

SDL_Surface* PictureLibrary::Emoji(const std::string& glyph)
{
    if (auto it = _emoji.find(glyph); it != _emoji.end())
    {
        return it->second;
    }
    if (!_picturesTried && !_picturesPath.empty())
    {
        _picturesTried = true;
        if (const std::optional<EmojiPictureFile::Stamp> stamp = EmojiStamp())
        {
            if (const std::optional<std::string> problem = _pictureFiles.back()->Open(_picturesPath, *stamp))
            {
                Warn(*problem + "; the emoji are rendered from the font instead");
            }
        }
    }
    if (SDL_Surface* kept = _pictureFiles.empty() ? nullptr : _pictureFiles.back()->Picture(glyph))
    {
        return _emoji[glyph] = kept;
    }
    if (_emojiFont == nullptr && !_emojiTried)
    {
        _emojiTried = true;
        _emojiFont = TTF_OpenFont(EMOJI_FONT, EMOJI_SIZE);
        if (_emojiFont == nullptr)
        {
            Warn(fmt::format("the colour emoji font cannot be opened: {}", TTF_GetError()));
        }
        else
        {
            // The font's glyphs are ready-made pictures, which hinting does not touch; without it
            // each glyph's picture is decoded twice instead of three times on its first use, the
            // larger part of drawing the first Home frame.
            TTF_SetFontHinting(_emojiFont, TTF_HINTING_NONE);
        }
    }
    SDL_Surface* surface = _emojiFont == nullptr ? nullptr
                                                 : TTF_RenderUTF8_Blended(_emojiFont, glyph.c_str(),
                                                                          SDL_Color{255, 255, 255, 255});
    if (surface == nullptr && _emojiFont != nullptr)
    {
        Warn(fmt::format("the emoji '{}' cannot be drawn: {}", glyph, TTF_GetError()));
    }
    return _emoji[glyph] = surface;
}

SDL_Surface* PictureLibrary::File(const std::string& path)
{
    if (auto it = _files.find(path); it != _files.end())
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
    return _files[path] = surface;
}

void PictureLibrary::Warn(const std::string& message)
{
    if (std::find(_warned.begin(), _warned.end(), message) == _warned.end())
    {
        _warned.push_back(message);
        Log::Warning(message);
    }
}

} // namespace engine::sdl
