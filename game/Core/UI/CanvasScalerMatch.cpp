#include "game/Core/UI/CanvasScalerMatch.h"

namespace Core::UI
{

float CanvasScalerMatch::ForScreen(int screenWidth, int screenHeight, float referenceWidth, float referenceHeight)
{
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float reference = referenceWidth / referenceHeight;
    return aspect < reference ? 1.0f : 0.0f;
}

} // namespace Core::UI
