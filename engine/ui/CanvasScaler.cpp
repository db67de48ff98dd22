/*
 * Computes how many screen pixels one canvas unit takes, either as a fixed factor or from the
 * screen's ratio to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine::ui
{

void CanvasScaler::RegisterType(assets::TypeRegistrar<CanvasScaler>& type)
{
    type.Field("UiScaleMode", &CanvasScaler::_scaleMode)
        .Field("ReferenceResolution", &CanvasScaler::_referenceResolution)
        .Field("MatchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight)
        .Field("ScaleFactor", &CanvasScaler::_scaleFactor);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const
{
    if (_scaleMode == ScaleMode::ConstantPixelSize)
    {
        return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    }
    // The logarithms below need positive ratios; an empty screen or reference gives scale 1.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f)
    {
        return 1.0f;
    }
    const float widthLog = std::log2(screenWidth / _referenceResolution.x);
    const float heightLog = std::log2(screenHeight / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal and opposite. A 3840x1080 screen
    // against 1920x1080 has logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void CanvasScaler::Describe(nlohmann::ordered_json& state) const
{
    state["referenceResolution"] = {DumpNumber(_referenceResolution.x), DumpNumber(_referenceResolution.y)};
    state["matchWidthOrHeight"] = DumpNumber(_matchWidthOrHeight);
}

} // namespace engine::ui
