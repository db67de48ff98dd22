#pragma once

#include "engine/sdl/ChangeTracker.h"
#include "engine/sdl/CommandPlacer.h"
#include "engine/ui/DrawList.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl
{

// Draws the UI's draw list with an SDL renderer. The window draws every frame through it and
// the headless screenshot draws through it into a software renderer on a surface, so both show
// the same picture. Placing the commands is CommandPlacer's, finding what changed between two
// frames ChangeTracker's.
//
// Supports: plain and rounded panels in a colour, PNG sprites, colour emoji glyphs (the
// system's colour emoji font), horizontal, vertical and radial fills, mirroring along x, and
// text in the system's sans-serif font (regular and bold), wrapped to its rectangle and placed
// by its alignment. Does not support: rotation, masks, nine-slicing of PNG sprites, or emoji
// inside texts (the text font has no emoji).
class UiRenderer
{
public:
    // target, when given, is the surface the renderer is a software renderer of: translucent
    // panels are then blended into it directly, which is several times cheaper than SDL's
    // blended fill and gives the same pixels.
    explicit UiRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Clears to the list's background and draws every command, back to front.
    void Draw(const ui::DrawList& list);
    // Draws only what differs from the list this renderer drew last, into a target that keeps
    // its pixels between frames (a window surface): each changed rectangle is cleared and every
    // command over it drawn again, clipped to it. The first list, a new size or background, or a
    // list that changed nearly everywhere is drawn whole. A list that says which of its commands
    // changed since the version drawn last (DrawList::CommandVersions) has only those placed
    // and compared; the same version again draws nothing. Answers the rectangles drawn (empty
    // when nothing changed).
    const std::vector<SDL_Rect>& DrawChanges(const ui::DrawList& list);

private:
    using Part = CommandPlacer::Part;

    void PlaceAll(const ui::DrawList& list, std::vector<Part>& parts, std::vector<std::uint32_t>& firsts);
    // Whether the list says which commands changed since the version drawn (not one made by
    // hand, nor one made anew since).
    [[nodiscard]] bool CanPlaceChanged(const ui::DrawList& list) const;
    // Places again only the commands that changed since the version drawn.
    void PlaceChanged(const ui::DrawList& list);
    void PaintWhole();
    void Paint(const Part& part);
    void Remember(const ui::DrawList& list);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    CommandPlacer _placer;
    ChangeTracker _tracker;
    std::vector<Part> _parts;           // what the target shows, back to front
    std::vector<std::uint32_t> _firsts; // per command drawn, where its parts start (one more at the end)
    std::vector<Part> _next;
    std::vector<std::uint32_t> _nextFirsts;
    std::vector<Part> _replaced; // the new parts of the commands that changed
    struct Replacement
    {
        std::size_t Command;
        std::size_t First;
        std::size_t Count;
    };
    std::vector<Replacement> _replacements;
    std::vector<SDL_Rect> _changed;
    SDL_Color _background{};
    int _width = 0;
    int _height = 0;
    bool _drawnBefore = false;
    const ui::DrawList* _drawnList = nullptr;
    std::uint64_t _drawnVersion = 0;
};

} // namespace engine::sdl
