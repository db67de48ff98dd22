/*
 * Looks up a scene's context and starts it, bringing the project context up first so that its
 * container can serve as the parent.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"

namespace engine::di
{

SceneContext* SceneContext::Find(const Scene& scene)
{
    for (engine::GameObject* root : scene.RootObjects())
    {
        if (auto* context = root->GetComponentInChildren<SceneContext>())
        {
            return context;
        }
    }
    return nullptr;
}

SceneContext& SceneContext::Get(const Scene& scene)
{
    SceneContext* context = Find(scene);
    if (context == nullptr)
    {
        throw ContextNotFound("SceneContext is not found");
    }
    return *context;
}

void SceneContext::Run()
{
    // A second call keeps the running container.
    if (IsRunning())
    {
        return;
    }
    // Stays null when there is no live project context; the scene's container then starts without
    // a parent.
    di::Container* parent = nullptr;
    if (ProjectContext* project = ProjectContext::Current())
    {
        // Does nothing if the project context already runs. If it throws, this scene context does
        // not start either.
        project->Run();
        parent = &project->Container();
    }
    Scene* scene = GameObject().GetScene();
    StartContainer(parent, [this, scene](di::Container& container) {
        // The first context of a scene injects its objects; another one only runs its
        // services, so that no object is injected twice.
        if (scene != nullptr && Find(*scene) == this)
        {
            for (engine::GameObject* root : scene->RootObjects())
            {
                container.InjectGameObject(*root);
            }
        }
    });
}

} // namespace engine::di
