/*
 * Collects the areas of the target that differ between two frames and reduces them to a short list
 * to draw again. Begin sets the clip size and empties the list, so it comes first; Compare and
 * CompareCommand then report old and new places through Add, which clips them. Finish merges that
 * same list in place and returns a reference to it, so the next Begin or Add changes what the
 * caller holds.
 */
#include "engine/sdl/ChangeTracker.h"

#include "engine/sdl/Pixels.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl
{

using namespace pixels;

namespace
{
// More changed rectangles than this are drawn as their bounding box.
constexpr std::size_t MAX_CHANGED_RECTS = 16;
// Past this many rectangles, merging them pairwise costs more than drawing their bounding box
// (the merge is quadratic at least), so they go straight to the box.
constexpr std::size_t MERGE_LIMIT = 64;

void ToBoundingBox(std::vector<SDL_Rect>& rects)
{
    // Needs at least one rectangle; Finish calls this only above its limits.
    SDL_Rect all = rects.front();
    for (const SDL_Rect& r : rects)
    {
        all = Union(all, r);
    }
    rects.assign(1, all);
}
} // namespace

void ChangeTracker::Begin(int width, int height)
{
    _width = width;
    _height = height;
    _rects.clear();
}

void ChangeTracker::Add(const SDL_Rect& r)
{
    const SDL_Rect target{0, 0, _width, _height};
    SDL_Rect clipped;
    // An empty intersection is dropped. On a 100x50 target, {90, -5, 20, 10} becomes {90, 0, 10,
    // 5}.
    if (SDL_IntersectRect(&r, &target, &clipped) == SDL_TRUE)
    {
        _rects.push_back(clipped);
    }
}

void ChangeTracker::Compare(const std::vector<Part>& before, const std::vector<Part>& now)
{
    _before.clear();
    _before.reserve(before.size() * 2);
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        // Source and What together identify a part. If a key occurs twice, emplace keeps the
        // first, and the second stays unmatched and is redrawn.
        _before.emplace(reinterpret_cast<const char*>(before[i].Source) + before[i].What, i);
    }
    _matched.assign(before.size(), false);
    std::size_t latest = 0;
    bool any = false;
    for (const Part& part : now)
    {
        const auto it = _before.find(reinterpret_cast<const char*>(part.Source) + part.What);
        if (it == _before.end() || _matched[it->second])
        {
            Add(part.To);
            continue;
        }
        const std::size_t j = it->second;
        _matched[j] = true;
        // latest is the highest old index matched so far, so a smaller j means the part is now
        // drawn after one it used to precede. From A, B, C to C, A, B, both A and B are reported,
        // which covers every pair whose order changed.
        if ((any && j < latest) || !part.SameAs(before[j]))
        {
            Add(before[j].To);
            Add(part.To);
        }
        latest = any ? std::max(latest, j) : j;
        any = true;
    }
    for (std::size_t j = 0; j < before.size(); ++j)
    {
        if (!_matched[j])
        {
            Add(before[j].To);
        }
    }
    // Whole comparisons are rare (a list made anew); the index is not kept between them.
    std::unordered_map<const void*, std::size_t>().swap(_before);
    // Swapping with a temporary releases the memory, which clearing would not.
    std::vector<bool>().swap(_matched);
}

void ChangeTracker::CompareCommand(const Part* before, std::size_t beforeCount, const Part* now,
                                   std::size_t nowCount)
{
    // With equal counts the parts pair up by position. Otherwise no pairing is assumed, and all
    // old and new places are redrawn.
    if (beforeCount == nowCount)
    {
        for (std::size_t k = 0; k < nowCount; ++k)
        {
            if (!now[k].SameAs(before[k]))
            {
                Add(before[k].To);
                Add(now[k].To);
            }
        }
        return;
    }
    for (std::size_t k = 0; k < beforeCount; ++k)
    {
        Add(before[k].To);
    }
    for (std::size_t k = 0; k < nowCount; ++k)
    {
        Add(now[k].To);
    }
}

const std::vector<SDL_Rect>& ChangeTracker::Finish()
{
    if (_rects.size() > MERGE_LIMIT)
    {
        ToBoundingBox(_rects);
        return _rects;
    }
    for (bool merged = true; merged;)
    {
        merged = false;
        for (std::size_t i = 0; i < _rects.size() && !merged; ++i)
        {
            for (std::size_t k = i + 1; k < _rects.size(); ++k)
            {
                if (Overlaps(_rects[i], _rects[k]))
                {
                    _rects[i] = Union(_rects[i], _rects[k]);
                    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(k));
                    // The search restarts because the grown rectangle may now overlap one already
                    // passed. Each merge removes a rectangle, so the loop ends.
                    merged = true;
                    break;
                }
            }
        }
    }
    if (_rects.size() > MAX_CHANGED_RECTS)
    {
        ToBoundingBox(_rects);
    }
    return _rects;
}

} // namespace engine::sdl
