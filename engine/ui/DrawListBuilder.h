#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector3.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::ui
{

class Camera;
class Graphic;

// The draw list of the loaded scenes, kept from frame to frame by the runtime (its local). The
// list is made anew when a tree changed what the layout reads (its tree version), when the set
// of roots or the screen size changed; otherwise only the objects marked as drawn differently
// (GameObject::MarkDrawChanged) are visited and their commands written over in place, so that
// a still frame costs a look at each root and a change costs what it touched.
class DrawListBuilder
{
public:
    // A graphic in draw order with its rectangle and whether clicks may stop on it.
    struct PlacedGraphic
    {
        Graphic* What;
        ScreenRect Rect;
        bool Raycastable;
    };

    // The list of the current frame, after a layout.
    [[nodiscard]] static const DrawList& Current();
    // The same list made from nothing, leaving what is kept alone: what the kept list must
    // always equal (for checks).
    [[nodiscard]] static DrawList MadeAnew();
    // Every active graphic of the screen canvases in draw order, drawn or not (for clicks);
    // made fresh on each call.
    static void CollectGraphics(std::vector<PlacedGraphic>& into);

private:
    [[nodiscard]] bool RootsChanged() const;
    void RecordRoots();
    void Rebuild();
    // Writes the marked objects' commands again; false when a change needs the whole list made
    // anew (a command that appears or disappears).
    [[nodiscard]] bool Update();
    [[nodiscard]] bool Visit(GameObject& object, bool moved, std::uint64_t version, bool& changed);
    [[nodiscard]] bool Rewrite(GameObject& object, std::uint64_t version, bool& changed);

    DrawList _list;
    std::vector<std::pair<const GameObject*, std::uint64_t>> _roots; // each root and its tree version
    const Camera* _camera = nullptr;
    std::uint32_t _build = 0;
    bool _built = false;
};

} // namespace engine::ui
