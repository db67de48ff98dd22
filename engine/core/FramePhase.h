#pragma once

namespace engine
{

// The steps of one frame, in the order they run.
enum class FramePhase
{
    Input,    // pointer input and click dispatch
    Update,   // component Start and Update, by execution order
    Tick,     // the DI container's per-frame tick
    Tasks,    // task continuations, in TasksStep order
    Routines, // per-frame routines of components
    Destroy,  // deferred destruction
    Render,   // drawing (window or screenshot)
};

// The steps of FramePhase::Tasks, in the order they run in every frame. Each layer hooks its
// own step (Runtime::AddHook(TasksStep, ...)), so the order never depends on which layer was
// installed first:
//  1. actions posted to the main thread from other threads, in the order posted;
//  2. asset completions: the instantiations and scene loads due this frame, each running its
//     completion callbacks (tasks awaiting a handle resume there, inside its callbacks);
//  3. task waits: the frame step of every pending wait (delays, frames, conditions), in the
//     order the waits began;
//  4. frame callbacks of the task layer, in the order added.
// A wait begun in an earlier step of the frame (a task that an asset completion resumed and
// that now waits for a delay) gets its frame step in step 3 of the same frame; delays and frame
// waits count only the frames after the one they began in.
enum class TasksStep
{
    PostedActions,
    AssetCompletions,
    TaskWaits,
    FrameCallbacks,
};

} // namespace engine
