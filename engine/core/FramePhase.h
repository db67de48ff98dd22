#pragma once

namespace engine
{

// The steps of one frame, in the order they run.
enum class FramePhase
{
    Input,    // pointer input and click dispatch
    Update,   // component Start and Update, by execution order
    Tick,     // the DI container's per-frame tick
    Tasks,    // task continuations: delays, yields, asset completions
    Routines, // per-frame routines of components
    Destroy,  // deferred destruction
    Render,   // drawing (window or screenshot)
};

} // namespace engine
