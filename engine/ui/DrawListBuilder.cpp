/*
 * Keeps a list of draw commands for the active canvases and patches it where possible. Current
 * runs the layout, then either updates the kept list through Update, Visit and Rewrite, which
 * follow draw marks down the object trees, or makes it again through Rebuild when commands may
 * appear, vanish or change order. Rebuild gives each graphic it reaches a slot, its index in the
 * list, stamped with the build number, and the patching depends on those slots. MadeAnew and
 * CollectGraphics walk the same batches but leave the kept list alone.
 */
#include "engine/ui/DrawListBuilder.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
bool HasRaycaster(const GameObject& object)
{
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->Enabled();
}

// A walk that starts at a nested batch canvas does not pass the canvases above it, so this looks
// upwards for a raycaster they may carry. One on an object without a canvas does not count.
bool RaycasterAbove(const GameObject& object)
{
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
    {
        if (o->GetComponent<Canvas>() != nullptr && HasRaycaster(*o))
        {
            return true;
        }
    }
    return false;
}

// The command of one graphic; false when it shows nothing.
bool Describe(const Graphic& graphic, const RectTransform& rect, Vector3 scale, DrawCommand& command)
{
    command.Source = &graphic;
    command.Rect = rect.ScreenRectangle();
    command.Tint = graphic.Color() * graphic.Tint();
    command.FlipX = scale.x < 0.0f;
    command.PixelScale = std::abs(scale.y);
    // A fully transparent graphic gets no command, though CollectGraphics still lists it, so it
    // can still take clicks.
    return graphic.FillDrawCommand(command) && command.Tint.a > 0.0f;
}

// Calls visit(graphic, rect, scale, raycastable) for each active graphic of the subtree in
// draw order; a batch canvas below the top is left for its own turn.
template <class Visit> void Walk(GameObject& object, bool batchRoot, bool raycastable, Visit& visit)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas->IsActiveAndEnabled())
    {
        // The canvas the walk starts from is a batch itself; batchRoot keeps it from being skipped
        // here.
        if (!batchRoot && canvas->IsBatch())
        {
            return; // drawn as a batch of its own
        }
        // The flag is passed by value, so a raycaster found here covers this subtree and not its
        // siblings.
        raycastable = raycastable || HasRaycaster(object);
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
    {
        const Vector3 scale = object.Transform().LossyScale();
        for (const auto& component : object.Components())
        {
            Graphic* graphic = GameObject::As<Graphic>(component.get());
            if (graphic != nullptr && graphic->IsActiveAndEnabled())
            {
                visit(*graphic, *rect, scale, raycastable);
            }
        }
    }
    // Children are walked even when this object has no RectTransform, and after its own graphics,
    // so they are drawn on top.
    for (const auto& child : object.Children())
    {
        Walk(*child, false, raycastable, visit);
    }
}

void CollectBatches(GameObject& object, std::vector<Canvas*>& into)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsBatch())
    {
        into.push_back(canvas);
    }
    // The search goes on below a batch canvas, because nested batches need their own entry too.
    for (const auto& child : object.Children())
    {
        CollectBatches(*child, into);
    }
}

// The batch canvases of the loaded scenes in drawing order.
std::vector<Canvas*> Batches()
{
    std::vector<Canvas*> batches;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (const auto& root : scene->Roots())
        {
            CollectBatches(*root, batches);
        }
    }
    // The sort must be stable, as hierarchy order breaks ties: orders 0, 5, 0 become first, third,
    // second.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return batches;
}

void DropMarks(GameObject& object)
{
    // Stops at the first unmarked object. This relies on an object carrying a mark whenever
    // something below it does, as Update and Visit do too.
    if (object.TakeDrawMarks() == 0)
    {
        return;
    }
    for (const auto& child : object.Children())
    {
        DropMarks(*child);
    }
}
} // namespace

const DrawList& DrawListBuilder::Current()
{
    DrawListBuilder& self = Runtime::Current().Local<DrawListBuilder>();
    UiLayout::LayoutAll();
    // Update comes last because it consumes marks and edits commands, and its slots mean nothing
    // if the roots or the screen size have changed.
    if (!self._built || self.RootsChanged() || self._list.Width != Screen::Width() ||
        self._list.Height != Screen::Height() || !self.Update())
    {
        self.Rebuild();
    }
    const Color background =
        self._camera != nullptr ? self._camera->BackgroundColor() : DrawList{}.Background;
    // Checked on each call, as a new colour changes no command. Raising Version alone tells a
    // renderer that something changed while each command stays as it was.
    if (!(background == self._list.Background))
    {
        self._list.Background = background;
        ++self._list.Version;
    }
    return self._list;
}

// Builds a separate list without touching slots, marks or the kept list. Its Version stays 0, so
// it is compared as a whole.
DrawList DrawListBuilder::MadeAnew()
{
    UiLayout::LayoutAll();
    DrawList list;
    list.Width = Screen::Width();
    list.Height = Screen::Height();
    if (const Camera* camera = Runtime::Current().Scenes().FindComponent<Camera>())
    {
        list.Background = camera->BackgroundColor();
    }
    auto visit = [&list](Graphic& graphic, const RectTransform& rect, Vector3 scale, bool /*raycastable*/) {
        DrawCommand command;
        if (Describe(graphic, rect, scale, command))
        {
            list.Commands.push_back(std::move(command));
        }
    };
    for (Canvas* canvas : Batches())
    {
        Walk(canvas->GameObject(), true, false, visit);
    }
    return list;
}

void DrawListBuilder::CollectGraphics(std::vector<PlacedGraphic>& into)
{
    UiLayout::LayoutAll();
    auto visit = [&into](Graphic& graphic, const RectTransform& rect, Vector3 /*scale*/, bool raycastable) {
        into.push_back({&graphic, rect.ScreenRectangle(), raycastable});
    };
    for (Canvas* canvas : Batches())
    {
        Walk(canvas->GameObject(), true, RaycasterAbove(canvas->GameObject()), visit);
    }
}

bool DrawListBuilder::RootsChanged() const
{
    std::size_t i = 0;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (const auto& root : scene->Roots())
        {
            if (i >= _roots.size() || _roots[i].first != root.get() ||
                _roots[i].second != root->TreeVersion())
            {
                return true;
            }
            ++i;
        }
    }
    // Catches roots removed from the end: with three recorded and two left, the loop finds no
    // difference but i is 2.
    return i != _roots.size();
}

void DrawListBuilder::RecordRoots()
{
    _roots.clear();
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (const auto& root : scene->Roots())
        {
            _roots.emplace_back(root.get(), root->TreeVersion());
        }
    }
}

void DrawListBuilder::Rebuild()
{
    // A new build number makes the slots of graphics this walk does not reach recognisably old.
    ++_build;
    const std::uint64_t version = ++_list.Version;
    _list.WholeSince = version;
    _list.Width = Screen::Width();
    _list.Height = Screen::Height();
    _list.Commands.clear();
    const std::uint32_t build = _build;
    std::vector<DrawCommand>& commands = _list.Commands;
    auto visit = [&commands, build](Graphic& graphic, const RectTransform& rect, Vector3 scale,
                                    bool /*raycastable*/) {
        DrawCommand command;
        if (Describe(graphic, rect, scale, command))
        {
            // The slot is taken before the push, so it equals the index the command is about to
            // get.
            graphic.SetDrawSlot(static_cast<int>(commands.size()), build);
            commands.push_back(std::move(command));
        }
        else
        {
            // Slot -1 means reached but showing nothing, which Rewrite must tell apart from not
            // reached at all.
            graphic.SetDrawSlot(-1, build);
        }
    };
    for (Canvas* canvas : Batches())
    {
        Walk(canvas->GameObject(), true, false, visit);
    }
    // The list is kept until the next change of a tree, so it keeps no room to grow.
    commands.shrink_to_fit();
    _list.CommandVersions.assign(commands.size(), version);
    _list.CommandVersions.shrink_to_fit();
    _camera = Runtime::Current().Scenes().FindComponent<Camera>();
    // What was marked is in the new list (the layout just marked what it moved).
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (const auto& root : scene->Roots())
        {
            DropMarks(*root);
        }
    }
    RecordRoots();
    _built = true;
}

bool DrawListBuilder::Update()
{
    // Every command patched in this pass gets the same number: at Version 7 they are stamped 8,
    // and the list moves to 8 only if one really changed. If the pass gives up, Rebuild replaces
    // the partial edits.
    const std::uint64_t version = _list.Version + 1;
    bool changed = false;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (const auto& root : scene->Roots())
        {
            if (root->DrawMarks() != 0 && !Visit(*root, false, version, changed))
            {
                return false;
            }
        }
    }
    if (changed)
    {
        _list.Version = version;
    }
    return true;
}

bool DrawListBuilder::Visit(GameObject& object, bool moved, std::uint64_t version, bool& changed)
{
    const std::uint8_t marks = object.TakeDrawMarks();
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        // Not drawn; the marks below are dropped with it, as showing it again makes the list anew.
        DropMarks(object);
        return true;
    }
    // Once a subtree mark is met, everything below is rewritten even if unmarked, since a parent's
    // move or scale shifts its descendants' rectangles.
    moved = moved || (marks & GameObject::DRAW_SUBTREE) != 0;
    if ((moved || (marks & GameObject::DRAW_OWN) != 0) && !Rewrite(object, version, changed))
    {
        return false;
    }
    // Without a move, only children that carry marks are entered, so untouched branches cost
    // nothing.
    if (moved || (marks & GameObject::DRAW_BELOW) != 0)
    {
        for (const auto& child : object.Children())
        {
            if ((moved || child->DrawMarks() != 0) && !Visit(*child, moved, version, changed))
            {
                return false;
            }
        }
    }
    return true;
}

bool DrawListBuilder::Rewrite(GameObject& object, std::uint64_t version, bool& changed)
{
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr)
    {
        return true;
    }
    const Vector3 scale = object.Transform().LossyScale();
    for (const auto& component : object.Components())
    {
        Graphic* graphic = GameObject::As<Graphic>(component.get());
        // A graphic the last build did not reach is not drawn (outside every screen canvas).
        if (graphic == nullptr || graphic->DrawBuild() != _build)
        {
            continue;
        }
        const int slot = graphic->DrawSlot();
        DrawCommand command;
        const bool shown = graphic->IsActiveAndEnabled() && Describe(*graphic, *rect, scale, command);
        // A slot and a shown graphic can be patched in place. Slot 3 with a hidden graphic, or
        // slot -1 with a shown one, would shift the indices after it, so the list must be rebuilt;
        // slot -1 and hidden needs nothing.
        if (slot < 0 || !shown)
        {
            if (slot >= 0 || shown)
            {
                return false; // a command appears or disappears
            }
            continue;
        }
        auto& kept = _list.Commands[static_cast<std::size_t>(slot)];
        // A mark does not prove a visible change; equal commands keep their old version, so a
        // renderer need not draw them again.
        if (!(kept == command))
        {
            kept = std::move(command);
            _list.CommandVersions[static_cast<std::size_t>(slot)] = version;
            changed = true;
        }
    }
    return true;
}

} // namespace engine::ui
