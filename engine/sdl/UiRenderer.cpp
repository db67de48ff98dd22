/*
 * Places a draw list's commands as parts, keeps the parts of the last frame together with an index
 * of where each command's begin, and paints them all or only where they differ. DrawChanges picks
 * the cheapest path: a whole redraw, nothing at all, placing the changed commands, or placing
 * everything and comparing. Remember has to run between placing and painting: placing still needs
 * the version drawn before, while painting a whole frame reads the background and size just
 * stored.
 */
#include "engine/sdl/UiRenderer.h"

#include "engine/sdl/Pixels.h"

#include <SDL.h>

namespace engine::sdl
{

using namespace pixels;

namespace
{
// A change covering more than this share of the target redraws all of it.
constexpr double WHOLE_REDRAW_SHARE = 0.6;

// Alpha is forced to opaque, so two lists whose backgrounds differ only in alpha count as having
// the same background.
SDL_Color Background(const ui::DrawList& list)
{
    SDL_Color background = ToSdl(list.Background);
    background.a = 255;
    return background;
}

// Whether painting the part sets every pixel of area, whatever was there: an opaque fill, or a
// picture without see-through pixels at full opacity, over all of area.
bool CoversOpaquely(const CommandPlacer::Part& part, const SDL_Rect& area)
{
    // Shared edges count as covered: for an area at 10,10 of 20x20, a part must start at or before
    // 10 and reach at least 30 both ways.
    if (part.To.x > area.x || part.To.y > area.y || part.To.x + part.To.w < area.x + area.w ||
        part.To.y + part.To.h < area.y + area.h)
    {
        return false;
    }
    if (part.Texture == nullptr)
    {
        return part.Fill.a == 255;
    }
    // Starts as blending, and a failed query answers false, so in doubt the background is painted.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    return part.Alpha == 255 && SDL_GetTextureBlendMode(part.Texture, &mode) == 0 &&
           mode == SDL_BLENDMODE_NONE;
}
} // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : _renderer(renderer), _target(target), _placer(renderer)
{
}

UiRenderer::~UiRenderer() = default;

// Command i owns the parts from firsts[i] up to firsts[i + 1]. Commands of 2, 0 and 3 parts give
// 0, 2, 2, 5; the closing entry spares the last command a special case.
void UiRenderer::PlaceAll(const ui::DrawList& list, std::vector<Part>& parts,
                          std::vector<std::uint32_t>& firsts)
{
    parts.clear();
    parts.reserve(list.Commands.size());
    firsts.clear();
    firsts.reserve(list.Commands.size() + 1);
    for (const auto& command : list.Commands)
    {
        firsts.push_back(static_cast<std::uint32_t>(parts.size()));
        _placer.Place(command, parts);
    }
    firsts.push_back(static_cast<std::uint32_t>(parts.size()));
}

void UiRenderer::Remember(const ui::DrawList& list)
{
    _background = Background(list);
    _width = list.Width;
    _height = list.Height;
    _drawnBefore = true;
    // Only the address is kept, for comparing; the list is not read through it later.
    _drawnList = &list;
    _drawnVersion = list.Version;
}

void UiRenderer::Draw(const ui::DrawList& list)
{
    _placer.BeginFrame(true);
    PlaceAll(list, _parts, _firsts);
    Remember(list);
    PaintWhole();
}

void UiRenderer::PaintWhole()
{
    // Paint obeys the clip, so one left set would cut parts off.
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The background is cleared first unless the lowest part paints over all of it (a screen
    // whose backdrop fills it): one pass over the pixels fewer.
    if (_parts.empty() || !CoversOpaquely(_parts.front(), SDL_Rect{0, 0, _width, _height}))
    {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
        SDL_RenderClear(_renderer);
    }
    for (const Part& part : _parts)
    {
        Paint(part);
    }
}

const std::vector<SDL_Rect>& UiRenderer::DrawChanges(const ui::DrawList& list)
{
    const int width = list.Width;
    const int height = list.Height;
    if (!_drawnBefore || width != _width || height != _height ||
        Packed(Background(list)) != Packed(_background))
    {
        Draw(list);
        _changed.assign(1, SDL_Rect{0, 0, width, height});
        return _changed;
    }
    // Version 0 never matches, so a list without versions is always placed and compared.
    if (list.Version != 0 && &list == _drawnList && list.Version == _drawnVersion)
    {
        _changed.clear();
        return _changed;
    }
    _tracker.Begin(width, height);
    // The textures of parts placed in earlier frames stay on screen, so the caches let go of
    // nothing until a frame places everything again.
    const bool incremental = CanPlaceChanged(list) && !_placer.Overfull();
    _placer.BeginFrame(!incremental);
    if (incremental)
    {
        PlaceChanged(list);
    }
    else
    {
        // Placed beside the old parts, since the comparison needs both; the swap comes after it.
        PlaceAll(list, _next, _nextFirsts);
        _tracker.Compare(_parts, _next);
        _parts.swap(_next);
        _firsts.swap(_nextFirsts);
        // The frame before is not needed again; a still screen keeps one copy of its parts.
        std::vector<Part>().swap(_next);
        std::vector<std::uint32_t>().swap(_nextFirsts);
    }
    Remember(list);
    _changed = _tracker.Finish();
    double area = 0.0;
    for (const SDL_Rect& r : _changed)
    {
        area += static_cast<double>(r.w) * r.h;
    }
    // At 1280x720 the limit is 552,960 pixels: one changed 640x480 rectangle is redrawn alone, two
    // of them (614,400) redraw everything.
    if (area > WHOLE_REDRAW_SHARE * width * height)
    {
        PaintWhole();
        _changed.assign(1, SDL_Rect{0, 0, width, height});
        return _changed;
    }
    for (const SDL_Rect& r : _changed)
    {
        // Without the clip, a translucent part reaching past the rectangle would blend a second
        // time over pixels that already show it.
        SDL_RenderSetClipRect(_renderer, &r);
        if (_parts.empty() || !CoversOpaquely(_parts.front(), r))
        {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, _background.r, _background.g, _background.b, 255);
            SDL_RenderFillRect(_renderer, &r);
        }
        // Unchanged parts are painted too, because the background fill erased them here; the
        // stored order keeps back to front.
        for (const Part& part : _parts)
        {
            if (Overlaps(part.To, r))
            {
                Paint(part);
            }
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    return _changed;
}

bool UiRenderer::CanPlaceChanged(const ui::DrawList& list) const
{
    const std::size_t count = list.Commands.size();
    // With version 7 drawn and WholeSince at 9, the stored parts no longer match the list's
    // commands, so everything is placed. The size checks keep the indexing in PlaceChanged within
    // bounds.
    return list.Version != 0 && &list == _drawnList && list.WholeSince <= _drawnVersion &&
           list.CommandVersions.size() == count && _firsts.size() == count + 1;
}

// Works in passes: place the changed commands into _replaced, compare them with the old parts, and
// only then overwrite _parts. Needs CanPlaceChanged to have answered true.
void UiRenderer::PlaceChanged(const ui::DrawList& list)
{
    const std::size_t count = list.Commands.size();
    _replaced.clear();
    _replacements.clear();
    bool sameCounts = true;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (list.CommandVersions[i] <= _drawnVersion)
        {
            continue;
        }
        // An offset rather than a pointer, as _replaced may move while it grows.
        const std::size_t first = _replaced.size();
        _placer.Place(list.Commands[i], _replaced);
        const std::size_t placed = _replaced.size() - first;
        sameCounts = sameCounts && placed == _firsts[i + 1] - _firsts[i];
        _replacements.push_back({i, first, placed});
    }
    for (const Replacement& r : _replacements)
    {
        _tracker.CompareCommand(_parts.data() + _firsts[r.Command],
                                _firsts[r.Command + 1] - _firsts[r.Command], _replaced.data() + r.First,
                                r.Count);
    }
    if (sameCounts)
    {
        // With equal counts no part shifts, so _firsts stays valid and the copy fits exactly.
        for (const Replacement& r : _replacements)
        {
            std::copy_n(_replaced.begin() + static_cast<std::ptrdiff_t>(r.First), r.Count,
                        _parts.begin() + _firsts[r.Command]);
        }
        return;
    }
    // A command now made of more or fewer parts: the parts are laid out again.
    _next.clear();
    _nextFirsts.clear();
    // One cursor is enough, because the replacements were gathered in rising command order. If
    // firsts were 0, 2, 3, 6 and command 1 grows from one part to two, they become 0, 2, 4, 7.
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        _nextFirsts.push_back(static_cast<std::uint32_t>(_next.size()));
        if (next < _replacements.size() && _replacements[next].Command == i)
        {
            const Replacement& r = _replacements[next++];
            _next.insert(_next.end(), _replaced.begin() + static_cast<std::ptrdiff_t>(r.First),
                         _replaced.begin() + static_cast<std::ptrdiff_t>(r.First + r.Count));
        }
        else
        {
            _next.insert(_next.end(), _parts.begin() + _firsts[i], _parts.begin() + _firsts[i + 1]);
        }
    }
    _nextFirsts.push_back(static_cast<std::uint32_t>(_next.size()));
    _parts.swap(_next);
    _firsts.swap(_nextFirsts);
    std::vector<Part>().swap(_next);
    std::vector<std::uint32_t>().swap(_nextFirsts);
}

// Translucent fills are blended straight into the target surface when there is one; the rest goes
// through the renderer, as does a fill that BlendFill answers false for.
void UiRenderer::Paint(const Part& part)
{
    if (part.Texture == nullptr && part.Fill.a != 255 && _target != nullptr)
    {
        // Clipped as the renderer would clip it.
        SDL_Rect area = part.To;
        if (SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE)
        {
            SDL_Rect clip;
            SDL_RenderGetClipRect(_renderer, &clip);
            if (SDL_IntersectRect(&part.To, &clip, &area) == SDL_FALSE)
            {
                return;
            }
        }
        // What the renderer still holds goes into the surface first, so the blend lands over it.
        SDL_RenderFlush(_renderer);
        if (BlendFill(_target, area, part.Fill))
        {
            return;
        }
    }
    if (part.Texture == nullptr)
    {
        SDL_SetRenderDrawBlendMode(_renderer, part.Fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, part.Fill.r, part.Fill.g, part.Fill.b, part.Fill.a);
        SDL_RenderFillRect(_renderer, &part.To);
        return;
    }
    // The alpha belongs to the texture, not to the copy, so it is set each time in case parts
    // share one.
    SDL_SetTextureAlphaMod(part.Texture, part.Alpha);
    SDL_RenderCopy(_renderer, part.Texture, &part.From, &part.To);
}

} // namespace engine::sdl
