#pragma once

#include "engine/ui/Forward.h"

namespace Core::UI
{

// The one rule by which a canvas scaler follows the screen's shape, so that the whole reference
// resolution fits on the screen and no control laid out inside it is cut off: match the width
// (0.0) when the screen is narrower than the scaler's reference resolution (a 4:3 screen gets
// room above and below), the height (1.0) otherwise (a 21:9 screen gets room at the sides);
// equal ratios scale alike either way. Every view applies it when it starts, and so does the
// scenes' aspect adjuster; both read the screen's size in whole pixels.
class CanvasScalerMatch
{
public:
    [[nodiscard]] static float ForScreen(int screenWidth, int screenHeight, float referenceWidth,
                                         float referenceHeight);
    // Sets the scaler's width-or-height match for the current screen and its own reference.
    static void Apply(engine::ui::CanvasScaler& scaler);
};

} // namespace Core::UI
