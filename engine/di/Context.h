#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/di/Forward.h"
#include "engine/signals/SignalBus.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::di
{

// What ProjectContext and SceneContext share: a container, the installers that fill it, and
// the life cycle of its services. A context placed in a scene starts by itself while the scene
// is built (after its objects exist, before any of them wakes); a context made by code starts
// when its Run is called. It ends when it is destroyed: its services are disposed and the
// subscriptions made through its signal bus are dropped.
class Context : public engine::Component
{
public:
    ~Context() override;

    // Installers run in the order they were added.
    void AddInstaller(ComponentInstaller& installer);
    void AddInstaller(std::shared_ptr<AssetInstaller> installer);

    // Installs, injects and initialises, once.
    virtual void Run() = 0;

    [[nodiscard]] bool IsRunning() const { return _container != nullptr; }
    // The context's container; the context must have run.
    [[nodiscard]] di::Container& Container() const;

protected:
    Context();

    // Makes the container under parent, gives it its own signal bus over the parent's,
    // runs the installers, lets injectObjects inject what the context covers, initialises
    // the services and ticks them from then on.
    void Start(di::Container* parent, const std::function<void(di::Container&)>& injectObjects);
    void OnDestroy() override;

private:
    struct InstallerEntry
    {
        engine::Handle<ComponentInstaller> Component;
        std::shared_ptr<AssetInstaller> Asset;
    };

    void OnSceneBuilt(Scene& scene);
    void End(bool disposeServices);
    void StopListening();

    std::vector<InstallerEntry> _installers;
    std::unique_ptr<di::Container> _container;
    std::shared_ptr<signals::SignalBus> _signalBus;
    Event<Scene&>::ListenerId _sceneBuiltListener = 0;
    Runtime::HookId _tickHook = 0;
    bool _ended = false;
};

} // namespace engine::di
