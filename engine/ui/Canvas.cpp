/*
 * Finds a canvas's place among its ancestors and the scale that follows from it. Nothing is
 * cached: IsRootCanvas and ScaleFactor climb the parents on each call, so a reparented or disabled
 * canvas is seen at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine::ui
{

void Canvas::RegisterType(assets::TypeRegistrar<Canvas>& type)
{
    type.Field("RenderMode", &Canvas::_renderMode)
        .Field("WorldCamera", &Canvas::_worldCamera)
        .Field("PlaneDistance", &Canvas::_planeDistance)
        .Field("SortingOrder", &Canvas::_sortingOrder)
        .Field("OverrideSorting", &Canvas::_overrideSorting);
}

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = Handle<Camera>(camera); }

bool Canvas::IsRootCanvas() const
{
    for (const engine::GameObject* o = GameObject().Parent(); o != nullptr; o = o->Parent())
    {
        // A disabled canvas above does not count, so the one below it acts as a root.
        if (const Canvas* above = o->GetComponent<Canvas>(); above != nullptr && above->Enabled())
        {
            return false;
        }
    }
    return true;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = this;
    for (const engine::GameObject* o = GameObject().Parent(); o != nullptr; o = o->Parent())
    {
        if (const Canvas* above = o->GetComponent<Canvas>(); above != nullptr && above->Enabled())
        {
            // There is no break here: the climb goes on so that the outermost enabled canvas wins,
            // and its scaler decides for every canvas nested in it.
            root = above;
        }
    }
    if (root->RenderMode() == ui::RenderMode::WorldSpace)
    {
        return 1.0f;
    }
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler == nullptr ? 1.0f
                             : scaler->ComputeScaleFactor(static_cast<float>(Screen::Width()),
                                                          static_cast<float>(Screen::Height()));
}

void Canvas::Describe(nlohmann::ordered_json& state) const
{
    // Indexed by the enum's value, so the names must stay in the order of RenderMode.
    static const char* MODES[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    state["renderMode"] = MODES[static_cast<int>(_renderMode)];
    state["sortingOrder"] = _sortingOrder;
    state["overrideSorting"] = _overrideSorting;
    state["planeDistance"] = DumpNumber(_planeDistance);
    // Without a camera the entry is written as JSON null.
    state["camera"] =
        _worldCamera ? nlohmann::ordered_json(_worldCamera->GameObject().Path()) : nlohmann::ordered_json();
}

} // namespace engine::ui
