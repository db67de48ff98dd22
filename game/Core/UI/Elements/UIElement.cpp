/*
 * Prepares a view's object in two steps: Awake adds missing components, then Start connects the
 * canvas to the injected camera and fits the scaler. Inject has to come before Start; otherwise
 * Start logs an error and leaves both canvas and scaler untouched. A missing scaler is only
 * logged, since Awake does not add one.
 */
#include "game/Core/UI/Elements/UIElement.h"

#include "engine/core/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/CanvasScalerMatch.h"

namespace Core::UI::Elements
{

namespace
{

// Adds T only when absent, so a component set up by the template keeps its values.
template <class T> void Require(engine::GameObject& object)
{
    if (object.GetComponent<T>() == nullptr)
    {
        object.AddComponent<T>();
    }
}

// A failed lookup leaves the handle empty, so the next call searches again; the result is null
// while the object has no T.
template <class T> T* Cached(engine::Handle<T>& cache, const engine::GameObject& object)
{
    if (!cache)
    {
        cache = object.GetComponent<T>();
    }
    return cache.Get();
}

} // namespace

// Keeps only the address, so the camera must outlive its use by the view.
void UIElement::Inject(Camera::UICamera& uiCamera) { UICamera = &uiCamera; }

engine::ui::Canvas* UIElement::Canvas() { return Cached(_canvas, GameObject()); }

engine::ui::CanvasScaler* UIElement::CanvasScaler() { return Cached(_canvasScaler, GameObject()); }

void UIElement::Awake()
{
    // A view made in code gets the companions a template root carries.
    Require<engine::ui::RectTransform>(GameObject());
    Require<engine::ui::Canvas>(GameObject());
    Require<engine::ui::GraphicRaycaster>(GameObject());
}

void UIElement::Start()
{
    if (SetCamera())
    {
        SetCanvasScaler();
    }
}

bool UIElement::SetCamera()
{
    if (UICamera == nullptr)
    {
        engine::Log::Error(
            "the view '" + GameObject().Path() +
            "' starts without a UICamera: only the root view of a template is injected by UIManager");
        return false;
    }
    // Not checked for null, because Awake has already made sure of a canvas.
    engine::ui::Canvas* canvas = Canvas();
    canvas->SetWorldCamera(UICamera->Camera());
    canvas->SetPlaneDistance(static_cast<float>(Camera::UICamera::UI_PLANE_DISTANCE));
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    return true;
}

void UIElement::SetCanvasScaler()
{
    engine::ui::CanvasScaler* scaler = CanvasScaler();
    if (scaler == nullptr)
    {
        engine::Log::Error("the view '" + GameObject().Path() + "' has no CanvasScaler on its object");
        return;
    }
    CanvasScalerMatch::Apply(*scaler);
}

} // namespace Core::UI::Elements
