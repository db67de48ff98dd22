/*
 * Loads a scene by building it beside the old ones; once that succeeds, the others are marked
 * unloading and their roots destroyed. Marked scenes stay listed until a destruction flush finds
 * them empty. The persistent scene is held outside that list, so a load leaves it alone.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine
{

SceneManager::SceneManager()
    : _persistentStorage(std::make_unique<Scene>("(kept across scenes)")),
      _persistent(_persistentStorage.get())
{
    // An unnamed scene gives _active a target before the first load.
    _scenes.push_back(std::make_unique<Scene>(""));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& address, Builder builder)
{
    _builders[address] = std::move(builder);
}

Scene& SceneManager::LoadScene(const std::string& address)
{
    Runtime& runtime = Runtime::Current();
    auto scene = std::make_unique<Scene>(address);
    Scene& loaded = *scene;
    Scene* previous = _active;
    _scenes.push_back(std::move(scene));
    _active = &loaded;

    auto discard = [&]() {
        // Nothing of a failed scene has woken yet, so it goes without callbacks.
        std::erase_if(runtime._waitingToWake,
                      [&](Component* c) { return c->GameObject().GetScene() == &loaded; });
        _active = previous;
        std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &loaded; });
    };

    runtime.BeginConstruction();
    try
    {
        bool built = false;
        if (auto it = _builders.find(address); it != _builders.end())
        {
            it->second(loaded);
            built = true;
        }
        else if (_loader)
        {
            built = _loader(address, loaded);
        }
        if (!built)
        {
            throw SceneNotFound("no scene at address '" + address + "'");
        }
        SceneBuilt.Raise(loaded);
    }
    catch (...)
    {
        // Discarding comes first, as closing construction could wake the failed scene's queued
        // components.
        discard();
        runtime.EndConstruction();
        throw;
    }

    for (auto& s : _scenes)
    {
        if (s.get() != &loaded && !s->_unloading)
        {
            // The mark keeps a later load from destroying the same roots again.
            s->_unloading = true;
            for (GameObject* root : s->RootObjects())
            {
                Object::Destroy(root);
            }
        }
    }
    // Closed last, so the new scene's queued components wake only after Destroy was called on the
    // old roots.
    runtime.EndConstruction();
    return loaded;
}

void SceneManager::DropEmptyUnloadingScenes()
{
    // A marked scene that still has roots stays for a later flush.
    std::erase_if(_scenes,
                  [](const std::unique_ptr<Scene>& s) { return s->_unloading && s->_roots.empty(); });
}

} // namespace engine
