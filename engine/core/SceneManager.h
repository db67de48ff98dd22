#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{

class SceneNotFound : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Owns the loaded scenes. One scene is active at a time (new roots go there); a second,
// persistent scene holds the objects kept across scene loads. Loading a scene in single mode
// requests the destruction of every object of the previous scene (carried out at the end of
// the frame, like any destruction) and builds the new one at once.
class SceneManager final
{
public:
    using Builder = std::function<void(Scene&)>;
    // Fills a scene from authored data; answers false when it has no scene at that address.
    using Loader = std::function<bool(const std::string& address, Scene& into)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A scene made by code (tools, tests). Takes precedence over authored scenes.
    void RegisterScene(const std::string& address, Builder builder);
    void SetLoader(Loader loader) { _loader = std::move(loader); }

    // Builds the scene at address and makes it the active scene. Its objects wake after the
    // whole scene is built and after the SceneBuilt listeners ran (the DI layer injects there).
    // Throws SceneNotFound for an unknown address.
    Scene& LoadScene(const std::string& address);

    [[nodiscard]] Scene& ActiveScene() const { return *_active; }
    [[nodiscard]] Scene& PersistentScene() const { return *_persistent; }
    // The scenes whose objects are searched: the active one, then the persistent one.
    // (An array, not a list: the frame's steps ask for it many times a frame.)
    [[nodiscard]] std::array<Scene*, 2> LoadedScenes() const { return {_active, _persistent}; }

    // Components of type T on active objects of the loaded scenes, in scene and hierarchy order.
    template <class T> [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const
    {
        std::vector<T*> result;
        for (Scene* scene : LoadedScenes())
        {
            for (GameObject* root : scene->RootObjects())
            {
                if (!root->IsDestroyRequested())
                {
                    auto found = root->GetComponentsInChildren<T>(includeInactive);
                    result.insert(result.end(), found.begin(), found.end());
                }
            }
        }
        return result;
    }
    template <class T> [[nodiscard]] T* FindComponent(bool includeInactive = false) const
    {
        auto all = FindComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Raised after a scene's objects are built and before they wake.
    Event<Scene&> SceneBuilt;

private:
    friend class Runtime;
    void DropEmptyUnloadingScenes();

    std::map<std::string, Builder> _builders;
    Loader _loader;
    std::unique_ptr<Scene> _persistentStorage;
    std::vector<std::unique_ptr<Scene>> _scenes; // active last; earlier ones are unloading
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
};

} // namespace engine
