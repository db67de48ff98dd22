/*
 * Keeps textures in a list ordered by last use, with a map from key to list position. A caller
 * tries Find first and hands a newly made texture to Keep on a miss. Find moves its entry to the
 * front, so Keep can make room from the back and stop at the first entry still in use.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>

namespace engine::sdl
{

namespace
{
std::size_t BytesOf(SDL_Texture* texture)
{
    int width = 0;
    int height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
    {
        return 0;
    }
    // Counts four bytes a pixel, so 64x32 is 8192.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
} // namespace

TextureCache::TextureCache(std::size_t maxEntries, std::size_t maxBytes)
    : _maxEntries(maxEntries), _maxBytes(maxBytes)
{
}

TextureCache::~TextureCache() { Clear(); }

SDL_Texture* TextureCache::Find(const std::string& key, bool& found)
{
    const auto it = _byKey.find(key);
    found = it != _byKey.end();
    if (!found)
    {
        return nullptr;
    }
    // Splicing moves the node itself, so the iterators held in the map stay valid.
    _entries.splice(_entries.begin(), _entries, it->second);
    it->second->UsedIn = _frame;
    return it->second->Texture;
}

SDL_Texture* TextureCache::Keep(const std::string& key, SDL_Texture* texture)
{
    const std::size_t bytes = BytesOf(texture);
    // The newest entry always stays, even when it alone is over the byte limit.
    while (!_entries.empty() && _entries.back().UsedIn < _wholeFrame &&
           (_entries.size() >= _maxEntries || _bytes + bytes > _maxBytes))
    {
        Entry& oldest = _entries.back();
        if (oldest.Texture != nullptr)
        {
            SDL_DestroyTexture(oldest.Texture);
        }
        _bytes -= oldest.Bytes;
        // The key lives in the list entry, so the map is cleared of it before the pop.
        _byKey.erase(oldest.Key);
        _entries.pop_back();
    }
    _entries.push_front({key, texture, bytes, _frame});
    _byKey[key] = _entries.begin();
    _bytes += bytes;
    return texture;
}

void TextureCache::Clear()
{
    for (Entry& entry : _entries)
    {
        if (entry.Texture != nullptr)
        {
            SDL_DestroyTexture(entry.Texture);
        }
    }
    _entries.clear();
    _byKey.clear();
    _bytes = 0;
}

} // namespace engine::sdl
