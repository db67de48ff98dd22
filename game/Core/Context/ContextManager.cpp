#include "game/Core/Context/ContextManager.h"

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"

#include <vector>

namespace Core::Context
{

ContextManager::ContextManager(engine::di::Container& container, engine::signals::SignalBus& signalBus)
    : _container(container), _signalBus(signalBus)
{
}

engine::Task<> ContextManager::LoadContext()
{
    // Single mode: the loaded scene replaces every scene loaded so far.
    engine::assets::SceneLoadHandle handle = engine::assets::AssetLoader::LoadSceneAsync(_context->Scene());
    _handles.push_back(handle);
    // A finished load is let go of at once, whatever its outcome, so that a long session of
    // switches keeps no handle but those still loading.
    handle.AddCompletionCallback([this, life = std::weak_ptr<char>(_life)] {
        if (!life.expired())
        {
            std::erase_if(_handles, [](const engine::assets::SceneLoadHandle& h) { return h.IsDone(); });
        }
    });
    engine::Scene* scene = co_await handle;
    co_await SetupContext(*scene);
}

engine::Task<> ContextManager::SetupContext(engine::Scene& scene)
{
    // The first active scene context in root order, depth-first; "SceneContext is not found"
    // when there is none. Nothing is restored on a failure: the new scene stays loaded.
    engine::di::SceneContext& sceneContext = engine::di::SceneContext::Get(scene);
    _sceneContainer = &sceneContext.Container();

    // The steps below read the current context anew, as a second switch started meanwhile
    // would have replaced it.
    _sceneContainer->Inject(*_context);
    _sceneContainer->BindInstance<IContext>(_context);
    co_await _context->Setup();
}

ContextManager::~ContextManager() = default;

void ContextManager::Dispose()
{
    for (const auto& handle : _handles)
    {
        if (handle.IsValid() && !handle.IsDone())
        {
            handle.Release();
        }
    }
    _handles.clear();
}

} // namespace Core::Context
