/*
 * Turns a set of rendered glyph surfaces into one file and serves them back from a memory mapping
 * of it. Write lays out a header, an index and the aligned pixels, and ReadIndex takes the same
 * fields in the same order with the same widths, so the two must change together. Open maps the
 * file and keeps its index only if the stamp matches and the entries check out. Picture then wraps
 * mapped pixels in a surface without copying them.
 */
#include "engine/sdl/EmojiPictureFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/RegularFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace engine::sdl
{

namespace
{
// The file: this mark, the stamp, the number of pictures, then per picture its glyph's length
// and bytes, width, height, pixel format, blend mode and where its pixels start; then the
// pixels, rows without gaps, each picture's starting on a multiple of 64. Numbers are in the
// machine's own byte order, as the build that writes the file is the one that reads it.
constexpr char MARK[8] = {'C', 'A', 'F', 'E', 'E', 'M', 'J', '1'};
// Offsets count from the start of the file, and ReadIndex refuses one that is not a multiple of
// this.
constexpr std::size_t PIXELS_ALIGN = 64;
constexpr std::uint32_t GLYPH_LIMIT = 64;
// Both Write and ReadIndex hold to this, so a picture takes at most 4096 * 4096 * 4 bytes, 64 MiB.
constexpr std::uint32_t SIDE_LIMIT = 4096;
constexpr std::size_t FILE_LIMIT = std::size_t{256} << 20;

// Versions stay distinct while minor and patch are below 100: 1, 2, 3 gives 10203.
std::uint32_t VersionNumber(int major, int minor, int patch)
{
    return static_cast<std::uint32_t>(major * 10000 + minor * 100 + patch);
}

// The argument's type decides how many bytes go out, which is why callers cast to a fixed-width
// type; the matching Take must use a type of the same size.
template <class T> void Put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads numbers and bytes off the mapped file, refusing to read past its end.
class Reader
{
public:
    Reader(const char* data, std::size_t size) : _data(data), _size(size) {}
    template <class T> bool Take(T& value)
    {
        // _at never passes _size, so the subtraction cannot wrap, whereas adding a length to _at
        // could. A failed Take leaves both the position and the value untouched.
        if (_size - _at < sizeof value)
        {
            return false;
        }
        // Copied byte by byte, since a number that follows a glyph of odd length may sit at an
        // unaligned address.
        std::memcpy(&value, _data + _at, sizeof value);
        _at += sizeof value;
        return true;
    }
    bool Take(std::string& text, std::size_t length)
    {
        if (_size - _at < length)
        {
            return false;
        }
        text.assign(_data + _at, length);
        _at += length;
        return true;
    }

private:
    const char* _data;
    std::size_t _size;
    std::size_t _at = 0;
};
} // namespace

std::optional<EmojiPictureFile::Stamp> EmojiPictureFile::StampOf(const std::string& fontPath, int pixelSize)
{
    struct stat font
    {
    };
    if (stat(fontPath.c_str(), &font) != 0)
    {
        return std::nullopt;
    }
    const SDL_version* text = TTF_Linked_Version();
    int major = 0;
    int minor = 0;
    int patch = 0;
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    // The nanoseconds tell apart two font files of equal size changed within the same second.
    return Stamp{static_cast<std::uint64_t>(font.st_size),
                 static_cast<std::int64_t>(font.st_mtim.tv_sec),
                 static_cast<std::int64_t>(font.st_mtim.tv_nsec),
                 static_cast<std::uint32_t>(pixelSize),
                 VersionNumber(text->major, text->minor, text->patch),
                 VersionNumber(major, minor, patch)};
}

std::string EmojiPictureFile::Write(const std::string& path, const Stamp& stamp,
                                    const std::vector<std::pair<std::string, SDL_Surface*>>& pictures)
{
    std::string index(MARK, sizeof MARK);
    Put(index, stamp.FontBytes);
    Put(index, stamp.FontSeconds);
    Put(index, stamp.FontNanoseconds);
    Put(index, stamp.PixelSize);
    Put(index, stamp.TextLibraryVersion);
    Put(index, stamp.FontEngineVersion);
    Put(index, static_cast<std::uint32_t>(pictures.size()));
    // The index's length is known before the pixels are placed after it.
    std::size_t indexBytes = index.size();
    // This first pass checks every picture before anything is written, so a refused one leaves the
    // file at path as it was.
    for (const auto& [glyph, surface] : pictures)
    {
        if (glyph.size() > GLYPH_LIMIT || surface == nullptr || surface->format->BytesPerPixel != 4 ||
            surface->w <= 0 || surface->h <= 0 || static_cast<std::uint32_t>(surface->w) > SIDE_LIMIT ||
            static_cast<std::uint32_t>(surface->h) > SIDE_LIMIT)
        {
            return fmt::format("the picture of '{}' cannot be kept: no 32-bit picture of a usable size",
                               glyph);
        }
        // Five 32-bit numbers (glyph length, width, height, format, blend) and the 64-bit offset.
        // A field added to the second loop must be counted here too, or every offset is wrong.
        indexBytes += sizeof(std::uint32_t) * 5 + glyph.size() + sizeof(std::uint64_t);
    }
    std::string pixels;
    // Rounds up to the next multiple of 64. With two pictures of 4-byte glyphs the header's 48
    // bytes and two entries of 32 make 112, so the first pixels start at 128.
    std::size_t offset = (indexBytes + PIXELS_ALIGN - 1) / PIXELS_ALIGN * PIXELS_ALIGN;
    for (const auto& [glyph, surface] : pictures)
    {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(surface, &blend);
        Put(index, static_cast<std::uint32_t>(glyph.size()));
        index += glyph;
        Put(index, static_cast<std::uint32_t>(surface->w));
        Put(index, static_cast<std::uint32_t>(surface->h));
        Put(index, surface->format->format);
        Put(index, static_cast<std::uint32_t>(blend));
        Put(index, static_cast<std::uint64_t>(offset));
        // Zeros fill the gap up to the offset; pixels begins where the index ends, hence the
        // subtraction. In the example above that is 16 bytes.
        pixels.resize(offset - indexBytes, '\0');
        const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
        for (int y = 0; y < surface->h; ++y)
        {
            // Rows are stepped by pitch, which may be larger than the row's own bytes; only the
            // visible pixels are kept.
            pixels.append(static_cast<const char*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(y) * surface->pitch,
                          row);
        }
        offset = (indexBytes + pixels.size() + PIXELS_ALIGN - 1) / PIXELS_ALIGN * PIXELS_ALIGN;
    }
    index.resize(indexBytes, '\0');
    return AtomicFile::Write(path, index + pixels);
}

std::optional<std::string> EmojiPictureFile::Open(const std::string& path, const Stamp& expected)
{
    // The entries hold offsets into the old mapping, so both go together. Surfaces from Picture
    // must be freed before opening again.
    _entries.clear();
    _file = MappedFile();
    std::string error;
    bool missing = false;
    std::optional<MappedFile> mapped = RegularFile::Map(path, error, FILE_LIMIT, &missing);
    if (!mapped)
    {
        if (missing)
        {
            return std::nullopt;
        }
        return fmt::format("the emoji pictures '{}' {}", path, error);
    }
    _file = std::move(*mapped);
    const std::optional<std::string> why = ReadIndex(expected);
    // ReadIndex answers nullopt both for success and for another stamp; the empty index tells the
    // second case.
    if (why || _entries.empty())
    {
        // Broken, of another stamp, or holding nothing: nothing of it is used.
        _entries.clear();
        _file = MappedFile();
    }
    if (why)
    {
        return fmt::format("the emoji pictures '{}' are {}", path, *why);
    }
    return std::nullopt;
}

std::optional<std::string> EmojiPictureFile::ReadIndex(const Stamp& expected)
{
    Reader reader(_file.Data(), _file.Size());
    std::string mark;
    Stamp stamp;
    std::uint32_t count = 0;
    if (!reader.Take(mark, sizeof MARK) || std::memcmp(mark.data(), MARK, sizeof MARK) != 0)
    {
        return "not a file of emoji pictures";
    }
    if (!reader.Take(stamp.FontBytes) || !reader.Take(stamp.FontSeconds) ||
        !reader.Take(stamp.FontNanoseconds) || !reader.Take(stamp.PixelSize) ||
        !reader.Take(stamp.TextLibraryVersion) || !reader.Take(stamp.FontEngineVersion) ||
        !reader.Take(count))
    {
        return "cut short";
    }
    // Compared before any entry is read, so another stamp leaves the index empty.
    if (!(stamp == expected))
    {
        return std::nullopt; // rendered from another font or by other libraries: not used
    }
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t length = 0;
        std::string glyph;
        Entry entry;
        // The length is limited before it is used to read the glyph.
        if (!reader.Take(length) || length > GLYPH_LIMIT || !reader.Take(glyph, length) ||
            !reader.Take(entry.Width) || !reader.Take(entry.Height) || !reader.Take(entry.Format) ||
            !reader.Take(entry.Blend) || !reader.Take(entry.Offset))
        {
            return "cut short";
        }
        // Worked out in 64 bits. Huge sides could still wrap the product, but the side limits
        // below refuse those whatever it comes to.
        const std::uint64_t bytes = std::uint64_t{entry.Width} * entry.Height * 4;
        // The offset is compared with the size first, so that the last subtraction cannot wrap. A
        // 10 by 1 picture at 960 just fits a file of 1000 bytes.
        if (entry.Width == 0 || entry.Height == 0 || entry.Width > SIDE_LIMIT || entry.Height > SIDE_LIMIT ||
            SDL_BYTESPERPIXEL(entry.Format) != 4 || entry.Offset % PIXELS_ALIGN != 0 ||
            entry.Offset > _file.Size() || bytes > _file.Size() - entry.Offset)
        {
            return fmt::format("malformed: the picture of '{}' lies outside the file or has no usable size",
                               glyph);
        }
        // A glyph listed twice keeps its last entry.
        _entries[glyph] = entry;
    }
    return std::nullopt;
}

SDL_Surface* EmojiPictureFile::Picture(std::string_view glyph) const
{
    const auto it = _entries.find(glyph);
    if (it == _entries.end())
    {
        return nullptr;
    }
    const Entry& entry = it->second;
    // The pitch is exactly width * 4 because Write left no gaps between rows.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        _file.Data() + entry.Offset, static_cast<int>(entry.Width), static_cast<int>(entry.Height), 32,
        static_cast<int>(entry.Width * 4), entry.Format);
    if (surface != nullptr)
    {
        // A new surface gets a default blend mode from its format, so the stored one is put back.
        SDL_SetSurfaceBlendMode(surface, static_cast<SDL_BlendMode>(entry.Blend));
    }
    return surface;
}

} // namespace engine::sdl
