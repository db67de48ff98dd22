#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasScaler.h"

// Fits a canvas scaler to the screen's shape, by the same rule as every view's own scaler
// (CanvasScalerMatch), when it starts and again whenever the screen's size changes (a window
// resized to another shape), so that the scaled canvas always fits the screen.
class CanvasScalerAspectAdjuster final : public engine::Component
{
public:
    engine::Handle<engine::ui::CanvasScaler> canvasScaler;

    static void RegisterType(engine::assets::TypeRegistrar<CanvasScalerAspectAdjuster>& type)
    {
        type.Field("canvasScaler", &CanvasScalerAspectAdjuster::canvasScaler);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    int _appliedWidth = 0;
    int _appliedHeight = 0;
};
