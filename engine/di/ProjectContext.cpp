/*
 * Registers the one live project context in a file-wide pointer from construction to destruction,
 * and starts its container on a root object that then outlives scene changes.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

#include <stdexcept>

namespace engine::di
{

namespace
{
ProjectContext* g_current = nullptr;
} // namespace

ProjectContext::ProjectContext()
{
    // Throwing here leaves g_current on the first context: a constructor that throws never gets
    // its own destructor run, so nothing clears the pointer.
    if (g_current != nullptr)
    {
        throw std::logic_error("a ProjectContext already exists; the app has exactly one");
    }
    g_current = this;
}

ProjectContext::~ProjectContext()
{
    if (g_current == this)
    {
        g_current = nullptr;
    }
}

ProjectContext* ProjectContext::Current() { return g_current; }

void ProjectContext::Run()
{
    if (IsRunning())
    {
        return;
    }
    engine::GameObject& object = GameObject();
    if (object.Parent() != nullptr)
    {
        throw std::logic_error("the ProjectContext on '" + object.Path() +
                               "' must sit on a root object, which it keeps across scenes");
    }
    StartContainer(nullptr, [&object](di::Container& container) { container.InjectGameObject(object); });
    // Only a context that started lives on: one that failed goes with its scene.
    object.KeepAcrossScenes();
}

} // namespace engine::di
