/*
 * Picks a scaler's match value by comparing the screen's aspect ratio with the reference one.
 */
#include "game/Core/UI/CanvasScalerMatch.h"

#include "engine/core/Application.h"
#include "engine/ui/CanvasScaler.h"

namespace Core::UI
{

float CanvasScalerMatch::ForScreen(int screenWidth, int screenHeight, float referenceWidth,
                                   float referenceHeight)
{
    // The casts keep the fraction: 1024 / 768 in integers would be 1. The height must not be zero.
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float reference = referenceWidth / referenceHeight;
    // With a 1920x1080 reference (1.78), 1024x768 (1.33) gives 0 and 2560x1080 (2.37) gives 1.
    return aspect < reference ? 0.0f : 1.0f;
}

void CanvasScalerMatch::Apply(engine::ui::CanvasScaler& scaler)
{
    const engine::Vector2 reference = scaler.ReferenceResolution();
    scaler.SetMatchWidthOrHeight(
        ForScreen(engine::Screen::Width(), engine::Screen::Height(), reference.x, reference.y));
}

} // namespace Core::UI
