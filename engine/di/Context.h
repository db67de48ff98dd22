#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/di/AssetInstallerRegistry.h"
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

    // The component installers run first, in the order they were added, then the asset
    // installers in theirs. In authored data they are the fields "Installers" (paths of objects
    // of the same file, each with a component installer) and "AssetInstallers" (objects naming
    // a registered asset installer type and the address of its configuration asset,
    // {"Type": "RoundSettingsInstaller", "Address": "Config/RoundSettings"}).
    void AddInstaller(ComponentInstaller& installer);
    void AddInstaller(std::shared_ptr<AssetInstaller> installer);

    static void RegisterType(assets::TypeRegistrar<Context>& type);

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
    void StartContainer(di::Container* parent, const std::function<void(di::Container&)>& injectObjects);
    void OnDestroy() override;

private:
    void OnSceneBuilt(Scene& scene);
    void End(bool disposeServices);
    void StopListening();

    std::vector<engine::Handle<ComponentInstaller>> _componentInstallers;
    std::vector<std::shared_ptr<AssetInstaller>> _assetInstallers;
    std::unique_ptr<di::Container> _container;
    std::shared_ptr<signals::SignalBus> _signalBus;
    Event<Scene&>::ListenerId _sceneBuiltListener = 0;
    Runtime::HookId _tickHook = 0;
    bool _ended = false;
};

// Registers ProjectContext and SceneContext with the asset loader, so that scene files can hold
// them ("type": "SceneContext", "Installers": [...], "AssetInstallers": [...]).
void RegisterContextComponents();

} // namespace engine::di
