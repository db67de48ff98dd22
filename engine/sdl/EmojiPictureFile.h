#pragma once

#include "engine/core/MappedFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine::sdl
{

// The colour emoji pictures of the game's assets, rendered ahead by the build
// (cafe_emoji_pictures) and kept uncompressed in one file, so that a start draws its glyphs
// without decoding the font's compressed bitmaps. Each picture is the surface the emoji font
// renders, pixel for pixel. The file carries the stamp of what rendered it (the font file's
// size and time of change, the pixel size, the font libraries' versions): a file of another
// stamp is not used, and the glyphs are then rendered as before.
class EmojiPictureFile
{
public:
    struct Stamp
    {
        std::uint64_t FontBytes = 0;
        std::int64_t FontSeconds = 0;
        std::int64_t FontNanoseconds = 0;
        std::uint32_t PixelSize = 0;
        // Each major * 10000 + minor * 100 + patch.
        std::uint32_t TextLibraryVersion = 0;
        std::uint32_t FontEngineVersion = 0;
        bool operator==(const Stamp&) const = default;
    };

    EmojiPictureFile() = default;
    ~EmojiPictureFile() = default;
    EmojiPictureFile(const EmojiPictureFile&) = delete;
    EmojiPictureFile& operator=(const EmojiPictureFile&) = delete;

    // The stamp of pictures rendered from the font file at path at that pixel size with the
    // libraries linked now; nullopt when the font file cannot be looked at.
    [[nodiscard]] static std::optional<Stamp> StampOf(const std::string& fontPath, int pixelSize);

    // Writes the pictures (glyph and surface, any 32-bit format) with the stamp, replacing the
    // file whole. Answers an error text, empty on success.
    [[nodiscard]] static std::string Write(const std::string& path, const Stamp& stamp,
                                           const std::vector<std::pair<std::string, SDL_Surface*>>& pictures);

    // Maps the file and reads its index. A missing file, or one of another stamp, is quietly
    // not used (nullopt); a file that cannot be read or is malformed answers why. Either way
    // nothing is used from it then.
    [[nodiscard]] std::optional<std::string> Open(const std::string& path, const Stamp& expected);

    // A new surface over the file's pixels of the glyph (the caller frees it, before this file
    // goes), or nullptr when the file has no picture of it.
    [[nodiscard]] SDL_Surface* Picture(std::string_view glyph) const;

    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

private:
    struct Entry
    {
        std::uint32_t Width = 0;
        std::uint32_t Height = 0;
        std::uint32_t Format = 0;
        std::uint32_t Blend = 0;
        std::uint64_t Offset = 0;
    };
    // Fills the index from the mapped file, leaving it empty for another stamp; answers why a
    // file is broken (Open then lets go of whatever was read).
    [[nodiscard]] std::optional<std::string> ReadIndex(const Stamp& expected);

    std::map<std::string, Entry, std::less<>> _entries;
    MappedFile _file;
};

} // namespace engine::sdl
