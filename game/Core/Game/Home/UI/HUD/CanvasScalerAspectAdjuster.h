#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasScaler.h"

// Fits a canvas scaler to the screen's shape once, when it starts: by the same rule as every
// view's own scaler, it matches the height on a screen narrower than the scaler's reference
// resolution and the width otherwise. Later changes of the screen size are not followed.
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
};
