#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Core/UI/Camera/UICamera.h"

namespace Core::UI::Elements
{

// The base of every view: when it starts it gives its canvas the scene's UI camera, the UI
// plane distance and the screen-space overlay mode, then fits its canvas scaler to the
// screen's shape. Its object carries a rect transform, a canvas and a graphic raycaster.
class UIElement : public engine::Component, public engine::di::Injectable<UIElement>
{
public:
    // The injection method: UIManager injects a new view from the scene container.
    void Inject(Camera::UICamera& uiCamera);

    // Empty until the view is injected.
    Camera::UICamera* UICamera = nullptr;

    // The canvas and canvas scaler of the view's own object, looked up on first use and again
    // whenever the cached one has been destroyed.
    [[nodiscard]] engine::ui::Canvas* Canvas();
    [[nodiscard]] engine::ui::CanvasScaler* CanvasScaler();

protected:
    UIElement() = default;

    void Awake() override;
    void Start() override;

private:
    // Both answer false when they stop with an error.
    bool SetCamera();
    void SetCanvasScaler();

    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasScaler> _canvasScaler;
};

} // namespace Core::UI::Elements
