#pragma once

#include "engine/sdl/CommandPlacer.h"

#include <SDL_rect.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine::sdl
{

// Finds where the target must be drawn again between two frames: the old and new places of
// each part that changed, clipped to the target and merged until no two overlap (a bounding box
// when there are many), so that each pixel is drawn once.
class ChangeTracker
{
public:
    using Part = CommandPlacer::Part;

    // Starts a frame on a target of this size.
    void Begin(int width, int height);
    // The target changes at r.
    void Add(const SDL_Rect& r);
    // Compares two whole frames. Parts are matched by the graphic that made them; a changed,
    // new or gone one changes its old and new place, and so does one whose order among the
    // others changed.
    void Compare(const std::vector<Part>& before, const std::vector<Part>& now);
    // Compares the parts of one command, before and now.
    void CompareCommand(const Part* before, std::size_t beforeCount, const Part* now, std::size_t nowCount);
    // The rectangles to draw again, merged.
    const std::vector<SDL_Rect>& Finish();

private:
    std::vector<SDL_Rect> _rects;
    std::unordered_map<const void*, std::size_t> _before;
    std::vector<bool> _matched;
    int _width = 0;
    int _height = 0;
};

} // namespace engine::sdl
