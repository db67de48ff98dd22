#pragma once

#include "engine/ui/Forward.h"

namespace Core::UI
{

// The one rule by which a canvas scaler follows the screen's shape: match the height (1.0)
// when the screen is narrower than the scaler's reference resolution, the width (0.0)
// otherwise, equal ratios included. Every view applies it when it starts, and so does the
// Home scene's aspect adjuster; both read the screen's size in whole pixels.
class CanvasScalerMatch
{
public:
    [[nodiscard]] static float ForScreen(int screenWidth, int screenHeight, float referenceWidth,
                                         float referenceHeight);
    // Sets the scaler's width-or-height match for the current screen and its own reference.
    static void Apply(engine::ui::CanvasScaler& scaler);
};

} // namespace Core::UI
