/*
 * Copies out a scene's root pointers, while the scene keeps ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine
{

// Defined here, as deleting the roots needs GameObject complete.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
    {
        roots.push_back(root.get());
    }
    return roots;
}

} // namespace engine
