#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"

#include "engine/core/Log.h"
#include "game/Core/UI/CanvasScalerMatch.h"

void CanvasScalerAspectAdjuster::Start()
{
    if (!canvasScaler)
    {
        engine::Log::Error("CanvasScaler reference is missing. Please assign it in the inspector.");
        return;
    }
    Core::UI::CanvasScalerMatch::Apply(*canvasScaler);
}
