#pragma once

#include "engine/di/Context.h"

namespace engine::di
{

// The project-wide context: one per app run, on a root object that it keeps across scenes,
// so that it lives until the app quits. When it runs, it installs its bindings, injects the
// objects of its own subtree (components that must exist before the services initialise) and
// initialises the services. Every scene context's container has it as parent; it runs before
// the first scene context if it has not yet.
class ProjectContext final : public Context
{
public:
    ProjectContext();
    ~ProjectContext() override;

    // The live project context, or nullptr.
    [[nodiscard]] static ProjectContext* Current();

    void Run() override;

    static void RegisterType(assets::TypeRegistrar<ProjectContext>& type) { type.Base<Context>(); }
};

} // namespace engine::di
