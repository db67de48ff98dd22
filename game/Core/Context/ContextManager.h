#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Forward.h"
#include "engine/tasks/Task.h"
#include "game/Core/Context/IContext.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Core::Context
{

// Switches between scenes, and is the only way from one to another: creates the scene context,
// loads its scene in place of the current one, wires the context into the new scene's
// container and awaits the context's set-up. One switch runs at a time; callers start the
// task and do not wait for it.
class ContextManager final : public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<engine::di::Container&, engine::signals::SignalBus&>;

    ContextManager(engine::di::Container& container, engine::signals::SignalBus& signalBus);
    ContextManager(const ContextManager&) = delete;
    ContextManager& operator=(const ContextManager&) = delete;
    ~ContextManager() override;

    template <class TContext>
    requires std::derived_from<TContext, IContext> && std::default_initializable<TContext> engine::Task<>
    Load()
    {
        // The new context is current before anything is loaded; the previous one is dropped.
        _context = std::make_shared<TContext>();
        return LoadContext();
    }

    // The switch for a scene that is already loaded, such as a scene the driver started
    // directly (--scene): the same steps as Load from the loaded scene on, so the scene is set
    // up as if it had been switched to.
    template <class TContext>
    requires std::derived_from<TContext, IContext> && std::default_initializable<TContext> engine::Task<>
    Adopt(engine::Scene& scene)
    {
        _context = std::make_shared<TContext>();
        return SetupContext(scene);
    }

    // Releases the scene loads that are still running.
    void Dispose() override;

    // The current scene context; empty until the first switch.
    [[nodiscard]] const std::shared_ptr<IContext>& Context() const { return _context; }
    [[nodiscard]] engine::di::Container& Container() const { return _container; }
    // The container of the scene loaded last; nullptr before the first switch finds one.
    [[nodiscard]] engine::di::Container* SceneContainer() const { return _sceneContainer; }
    // The scene loads still running; a load leaves the list when it completes, in any way.
    [[nodiscard]] const std::vector<engine::assets::SceneLoadHandle>& Handles() const { return _handles; }

private:
    engine::Task<> LoadContext();
    // Finds the scene's context, injects the current scene context from it, binds it there and
    // awaits its set-up.
    engine::Task<> SetupContext(engine::Scene& scene);

    std::shared_ptr<IContext> _context;
    engine::di::Container& _container;
    engine::di::Container* _sceneContainer = nullptr;
    engine::signals::SignalBus& _signalBus;
    std::vector<engine::assets::SceneLoadHandle> _handles;
    // Expires with the manager: a load that completes later touches nothing of it.
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

} // namespace Core::Context
