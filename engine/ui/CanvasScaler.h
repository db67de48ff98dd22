#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <utility>

namespace engine::ui
{

enum class ScaleMode
{
    ConstantPixelSize,
    ScaleWithScreenSize,
};

// How big a root canvas's units are on screen. Scaling with the screen size compares the screen
// with the reference resolution: with MatchWidthOrHeight 0 the width ratio decides, with 1 the
// height ratio, and in between their logarithmic blend (so a screen twice as wide and half as
// high as the reference, matched at 0.5, keeps the scale 1).
class CanvasScaler final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<CanvasScaler>& type);

    [[nodiscard]] ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode)
    {
        _scaleMode = mode;
        MarkTreeChanged();
    }
    [[nodiscard]] Vector2 ReferenceResolution() const { return _referenceResolution; }
    [[nodiscard]] float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match)
    {
        _matchWidthOrHeight = match;
        MarkTreeChanged();
    }
    // The factor of the constant-pixel-size mode.
    [[nodiscard]] float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor)
    {
        _scaleFactor = factor;
        MarkTreeChanged();
    }

    // The factor for a screen of this size.
    [[nodiscard]] float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void Describe(nlohmann::ordered_json& state) const override;

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1920.0f, 1080.0f};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::ScaleMode>
{
    static constexpr std::pair<std::string_view, engine::ui::ScaleMode> Values[] = {
        {"ConstantPixelSize", engine::ui::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", engine::ui::ScaleMode::ScaleWithScreenSize},
    };
};
