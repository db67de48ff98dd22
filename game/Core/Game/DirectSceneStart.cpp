/*
 * Sets up a context's scene that was opened without a switch. Watch looks the address up in a
 * fixed table that pairs each scene with a call of ContextManager::Adopt for its context type,
 * then listens for SceneBuilt. The first build of that scene starts AdoptNextFrame, which waits a
 * frame and runs the adoption. Nobody awaits that task.
 */
#include "game/Core/Game/DirectSceneStart.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "engine/tasks/Task.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Home/Installers/HomeContext.h"
#include "game/Core/Game/Play/Installers/PlayContext.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace Core::Game
{

namespace
{

using Adoption = std::function<engine::Task<>(Context::ContextManager&, engine::Scene&)>;

// Hides the context type behind one signature, so that contexts of different types fit in the same
// map.
template <class TContext> Adoption AdoptionOf()
{
    return [](Context::ContextManager& contextManager, engine::Scene& scene) {
        return contextManager.Adopt<TContext>(scene);
    };
}

const std::map<std::string, Adoption>& Adoptions()
{
    static const std::map<std::string, Adoption> adoptions = {
        {Play::Installers::PlayContext::SCENE, AdoptionOf<Play::Installers::PlayContext>()},
        {Home::Installers::HomeContext::SCENE_ADDRESS, AdoptionOf<Home::Installers::HomeContext>()},
    };
    return adoptions;
}

// The scene's own context starts while the scene is built, after this listener has run; the
// adoption therefore waits for the next frame.
engine::Task<> AdoptNextFrame(Context::ContextManager& contextManager, engine::Scene& scene, Adoption adopt)
{
    co_await engine::NextFrame();
    co_await adopt(contextManager, scene);
}

} // namespace

bool DirectSceneStart::Watch(const std::string& address)
{
    const auto found = Adoptions().find(address);
    // Tested before the project context is looked for, so an address outside the table gives false
    // even when no project context is running.
    if (found == Adoptions().end())
    {
        return false;
    }
    engine::di::ProjectContext* project = engine::di::ProjectContext::Current();
    if (project == nullptr)
    {
        throw std::logic_error("DirectSceneStart::Watch needs the project context running first");
    }
    auto& contextManager = project->Container().Resolve<Context::ContextManager>();
    auto& scenes = engine::Runtime::Current().Scenes();
    auto listener = std::make_shared<engine::Event<engine::Scene&>::ListenerId>(0);
    *listener = scenes.SceneBuilt.Add(
        [&contextManager, address, adopt = found->second, listener](engine::Scene& scene) {
            // The id is shared because the lambda exists before Add returns it. Setting it to 0
            // marks the watch as spent.
            if (*listener == 0 || scene.Address() != address)
            {
                return;
            }
            // Only the first build of the scene is the direct start; later visits come by switches.
            *listener = 0;
            // The coroutine keeps its own copy of adopt across the frame, but refers to the
            // manager and the scene, which must both outlast the wait.
            AdoptNextFrame(contextManager, scene, adopt).Forget();
        });
    return true;
}

} // namespace Core::Game
