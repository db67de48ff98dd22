#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <utility>

namespace engine::ui
{

class Camera;

enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

// A surface UI graphics are drawn on. A canvas with no canvas above it (a root canvas) covers
// the screen: the layout step places its object at the screen's centre, scales it by its
// CanvasScaler's factor and sizes its rectangle to the screen divided by that factor. Both
// screen-space modes are drawn the same way (the camera and plane distance are kept for the
// code that sets them; a flat 2D UI has no depth); world-space canvases are laid out like any
// rectangle.
//
// Draw order: root canvases, and nested canvases with OverrideSorting, each draw their subtree
// as one batch; batches go by SortingOrder, equal orders by hierarchy order; inside a batch
// graphics go in hierarchy order (parents under children, later siblings on top). A nested
// canvas without OverrideSorting is part of its parent's batch.
class Canvas final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<Canvas>& type);

    [[nodiscard]] ui::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(ui::RenderMode mode)
    {
        _renderMode = mode;
        MarkTreeChanged();
    }
    [[nodiscard]] Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order)
    {
        _sortingOrder = order;
        MarkTreeChanged();
    }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value)
    {
        _overrideSorting = value;
        MarkTreeChanged();
    }

    // True when no ancestor object carries an active canvas.
    [[nodiscard]] bool IsRootCanvas() const;
    // The canvas's scale factor: its scaler's, or its root canvas's for nested canvases.
    [[nodiscard]] float ScaleFactor() const;
    // True when this canvas draws a batch of its own (root, or nested with OverrideSorting).
    [[nodiscard]] bool IsBatch() const { return IsRootCanvas() || _overrideSorting; }

    void Describe(nlohmann::ordered_json& state) const override;

private:
    ui::RenderMode _renderMode = ui::RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::RenderMode>
{
    static constexpr std::pair<std::string_view, engine::ui::RenderMode> Values[] = {
        {"ScreenSpaceOverlay", engine::ui::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", engine::ui::RenderMode::ScreenSpaceCamera},
        {"WorldSpace", engine::ui::RenderMode::WorldSpace},
    };
};
