#include "engine/di/Context.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/AssetInstaller.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

#include <stdexcept>

namespace engine::di
{

Context::Context()
{
    // A context placed in a scene starts while that scene is built, before its objects wake.
    // The listener holds a handle: a context destroyed before then is simply skipped.
    _sceneBuiltListener =
        Runtime::Current().Scenes().SceneBuilt.Add([self = engine::Handle<Context>(this)](Scene& scene) {
            if (self)
            {
                self->OnSceneBuilt(scene);
            }
        });
}

Context::~Context()
{
    // A context deleted without its destroy callback belongs to a scene whose building failed:
    // its services may name objects already deleted, so they are not disposed, but nothing
    // may keep calling into them either.
    End(false);
    StopListening();
}

void Context::AddInstaller(ComponentInstaller& installer)
{
    if (IsRunning())
    {
        throw std::logic_error("an installer was added to a context that has already run");
    }
    _componentInstallers.emplace_back(installer);
}

void Context::AddInstaller(std::shared_ptr<AssetInstaller> installer)
{
    if (IsRunning())
    {
        throw std::logic_error("an installer was added to a context that has already run");
    }
    if (!installer)
    {
        throw std::logic_error("AddInstaller was given no asset installer");
    }
    _assetInstallers.push_back(std::move(installer));
}

void Context::RegisterType(assets::TypeRegistrar<Context>& type)
{
    type.Field("Installers", &Context::_componentInstallers)
        .Field("AssetInstallers", &Context::_assetInstallers);
}

di::Container& Context::Container() const
{
    if (!_container)
    {
        throw std::logic_error(TypeName() + " on '" + GameObject().Path() +
                               "' has not run yet; it has no container");
    }
    return *_container;
}

void Context::OnSceneBuilt(Scene& scene)
{
    if (GameObject().GetScene() != &scene)
    {
        return;
    }
    StopListening();
    // Like any component of an inactive object, an inactive context does not start.
    if (GameObject().ActiveInHierarchy() && !IsRunning())
    {
        Run();
    }
}

void Context::StopListening()
{
    if (_sceneBuiltListener != 0 && Runtime::HasCurrent())
    {
        Runtime::Current().Scenes().SceneBuilt.Remove(_sceneBuiltListener);
    }
    _sceneBuiltListener = 0;
}

void Context::StartContainer(di::Container* parent, const std::function<void(di::Container&)>& injectObjects)
{
    StopListening();
    _container = std::make_unique<di::Container>(parent);
    if (parent != nullptr)
    {
        if (auto* parentBus = parent->TryResolve<signals::SignalBus>())
        {
            _signalBus = std::make_shared<signals::SignalBus>(signals::SignalBus::ChildOf{*parentBus});
            _container->BindInstance(_signalBus);
        }
    }
    for (const auto& handle : _componentInstallers)
    {
        ComponentInstaller* installer = handle.Get();
        if (installer == nullptr)
        {
            throw std::logic_error("an installer of " + TypeName() + " on '" + GameObject().Path() +
                                   "' is missing or was destroyed before the context ran");
        }
        installer->InstallBindings(*_container);
    }
    for (const auto& installer : _assetInstallers)
    {
        if (!installer)
        {
            throw std::logic_error("an asset installer of " + TypeName() + " on '" + GameObject().Path() +
                                   "' is missing");
        }
        installer->InstallBindings(*_container);
    }
    injectObjects(*_container);
    _container->Initialize();
    _tickHook = Runtime::Current().AddHook(FramePhase::Tick, [this] { _container->Tick(); });
}

void Context::OnDestroy() { End(true); }

void Context::End(bool disposeServices)
{
    if (_ended || !_container)
    {
        return;
    }
    _ended = true;
    if (_tickHook != 0 && Runtime::HasCurrent())
    {
        Runtime::Current().RemoveHook(_tickHook);
        _tickHook = 0;
    }
    if (disposeServices)
    {
        _container->Dispose();
    }
    // Subscriptions that their owners did not end (views, presenters) end with the scene.
    if (_signalBus)
    {
        _signalBus->UnsubscribeAll();
    }
}

void RegisterContextComponents()
{
    assets::ComponentRegistry::Register<ProjectContext>("ProjectContext");
    assets::ComponentRegistry::Register<SceneContext>("SceneContext");
}

} // namespace engine::di
