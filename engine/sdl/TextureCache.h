#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine::sdl
{

// Textures by key, at most a number of them and a number of bytes: when full, the least
// recently used ones go, so that a frame that needs more than fits does not empty the cache
// (and draw everything anew) each time. Owns its textures; nullptr entries remember what cannot
// be drawn.
class TextureCache
{
public:
    TextureCache(std::size_t maxEntries, std::size_t maxBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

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
    };

    std::size_t _maxEntries;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::list<Entry> _entries; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
};

} // namespace engine::sdl
