/*
 * Applies the shared scaler match at the start and after a change of screen size, remembering the
 * size it last applied.
 */
#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Core/UI/CanvasScalerMatch.h"

void CanvasScalerAspectAdjuster::Start()
{
    if (!canvasScaler)
    {
        engine::Log::Error("CanvasScaler reference is missing. Please assign it in the inspector.");
        return;
    }
    Apply();
}

void CanvasScalerAspectAdjuster::Update()
{
    // Compares both sides, so turning 1920 by 1080 into 1080 by 1920 applies the match again,
    // while an unchanged size costs two comparisons.
    if (canvasScaler &&
        (engine::Screen::Width() != _appliedWidth || engine::Screen::Height() != _appliedHeight))
    {
        Apply();
    }
}

void CanvasScalerAspectAdjuster::Apply()
{
    Core::UI::CanvasScalerMatch::Apply(*canvasScaler);
    _appliedWidth = engine::Screen::Width();
    _appliedHeight = engine::Screen::Height();
}
