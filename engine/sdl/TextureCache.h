#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine::sdl
{

// Textures by key, at most a number of them and a number of bytes: when full, the least
// recently used ones go, but only those not used since the last whole frame (one that looked up
// every texture it shows). So a frame never pushes out what it shows: one that needs more than
// the limits keeps all of it (the cache grows past them until those textures are out of use)
// rather than baking it all again each frame, and a renderer that draws only what changed can
// keep showing textures it looked up frames ago. Owns its textures; nullptr entries remember
// what cannot be drawn.
class TextureCache
{
public:
    TextureCache(std::size_t maxEntries, std::size_t maxBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Starts a frame. A whole frame looks up every texture it shows, so from then on the
    // textures used before it may go to make room.
    void BeginFrame(bool whole)
    {
        ++_frame;
        if (whole)
        {
            _wholeFrame = _frame;
        }
    }
    // Grown to twice its limits: time for a whole frame, which lets the unused ones go.
    [[nodiscard]] bool Overfull() const
    {
        return _entries.size() > 2 * _maxEntries || _bytes > 2 * _maxBytes;
    }
    // The texture kept under key (marked as just used), or nullptr with found false.
    [[nodiscard]] SDL_Texture* Find(const std::string& key, bool& found);
    // Keeps texture under key (it must not be kept yet), making room first; answers texture.
    SDL_Texture* Keep(const std::string& key, SDL_Texture* texture);
    void Clear();

    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] std::size_t Bytes() const { return _bytes; }

private:
    struct Entry
    {
        std::string Key;
        SDL_Texture* Texture;
        std::size_t Bytes;
        std::uint64_t UsedIn; // the frame that last used it
    };

    std::size_t _maxEntries;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _wholeFrame = 0;
    std::list<Entry> _entries; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
};

} // namespace engine::sdl
