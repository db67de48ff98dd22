#pragma once

#include "engine/di/Context.h"

#include <stdexcept>

namespace engine::di
{

// A scene has no active scene context.
class ContextNotFound : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The context of one scene. It starts while its scene is built: its container (parented to the
// project context's) runs its installers, then the scene's first active context injects every
// object of the scene, active or not, before any of them wakes; then the services initialise.
// They tick once per frame and are disposed when the scene ends, and the subscriptions made
// through the scene's signal bus are dropped with it.
class SceneContext final : public Context
{
public:
    // The scene's first scene context on an active object: root objects in the scene's order,
    // depth-first within each, the object before its children. Nullptr when there is none.
    [[nodiscard]] static SceneContext* Find(const Scene& scene);
    // The same; throws ContextNotFound ("SceneContext is not found") when there is none.
    [[nodiscard]] static SceneContext& Get(const Scene& scene);

    void Run() override;

    static void RegisterType(assets::TypeRegistrar<SceneContext>& type) { type.Base<Context>(); }
};

} // namespace engine::di
