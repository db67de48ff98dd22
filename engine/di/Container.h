#pragma once

// The dependency-injection container.
//
// A service is a plain class that states its constructor's dependencies once:
//
//     class ScoreKeeper final : public engine::di::IInitializable,
//                               public engine::di::IDisposable,
//                               public IScoreListener
//     {
//     public:
//         using Dependencies = engine::di::Deps<engine::signals::SignalBus&, ScoreTable&>;
//         ScoreKeeper(engine::signals::SignalBus& signalBus, ScoreTable& scores);
//         void Initialize() override; // subscribes
//         void Dispose() override;    // unsubscribes
//     };
//
// A dependency is `T&` (the one bound instance), `std::shared_ptr<T>` (the same instance, or a new
// object for a transient binding), `std::vector<T*>` or `std::vector<std::shared_ptr<T>>` (every
// binding of T, in binding order), or `engine::di::Container&` (the container that builds it).
// A class without `Dependencies` is built with its default constructor.
//
// An installer binds services; a component installer sits in a scene next to its context, an
// asset installer is a configuration asset:
//
//     class ProjectInstaller final : public engine::di::ComponentInstaller
//     {
//     public:
//         void InstallBindings(engine::di::Container& container) override
//         {
//             container.Bind<SceneSwitcher>().WithInterfaces();            // type and interfaces
//             container.Bind<ScoreTable>();                                // type only
//             container.Bind<ScoreKeeper>().WithInterfaces<IScoreListener>();
//             container.Bind<engine::signals::SignalBus>();
//             container.Resolve<engine::signals::SignalBus>().DeclareSignal<ScoreChanged>();
//             container.Bind<SaveRecord>().AsTransient().WhenInjectedInto<SaveReader>();
//             container.BindInstance(_speakers);                           // an existing object
//             container.Bind<LocalStore>().InterfacesOnly<IStore>();
//         }
//     };
//
// Bindings are single instances unless AsTransient is given. WithInterfaces and InterfacesOnly
// expose the listed interfaces plus the life-cycle interfaces the class implements
// (IInitializable, ITickable, IDisposable); the container then runs those steps in binding order.
// A plain `Bind<T>()` exposes T alone and takes part in no life-cycle step.
//
// A component (or any object the container injects rather than builds) receives its dependencies
// through an Inject method; deriving from Injectable<Self> lets the container find that method
// for the object's dynamic type:
//
//     class StartButton final : public engine::Component, public engine::di::Injectable<StartButton>
//     {
//     public:
//         void Inject(SceneSwitcher& sceneSwitcher);
//     };
//
// A class whose base is already injectable and that adds its own Inject names the base as the
// second argument; the container runs the base's Inject first, then its own:
//
//     class FancyPanel final : public engine::di::Injectable<FancyPanel, PanelBase>
//     {
//     public:
//         void Inject(ScoreTable& scores);
//     };
//
// A derived class without its own Inject needs nothing: its base's Inject runs.
//
// Contexts own the containers, run their installers, inject their objects and drive the life
// cycle (engine/di/ProjectContext.h, engine/di/SceneContext.h). A scene (authored, or built by
// code) holds one scene context listing its installers in order; it starts while the scene is
// built, before the scene's objects wake:
//
//     auto& root = engine::GameObject::Create("SceneContext");
//     auto& context = root.AddComponent<engine::di::SceneContext>();
//     context.AddInstaller(root.AddComponent<RoundSceneInstaller>());
//     context.AddInstaller(roundSettingsInstaller); // std::shared_ptr<engine::di::AssetInstaller>
//
// Code that switches scenes or opens screens uses a scene's container directly:
//
//     engine::di::Container& scene = engine::di::SceneContext::Get(loadedScene).Container();
//     scene.Inject(*setup);                     // ISceneSetup& -> the Inject of its class
//     scene.BindInstance<ISceneSetup>(*setup);
//     auto screen = scene.Instantiate<OptionsScreen>(); // unbound, built with its Dependencies
//     scene.Inject(*panel);                     // PanelBase& -> the Inject methods of its class

#include "engine/core/Forward.h"
#include "engine/core/InjectionCheck.h"
#include "engine/core/TypeName.h"
#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/IInjectable.h"
#include "engine/di/ITickable.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::di
{

// The list of a class's constructor parameters, stated once as `using Dependencies = Deps<...>`.
template <class... Args> struct Deps
{
};

// A dependency that cannot be resolved, a circular dependency or an ambiguous binding: a mistake
// in the installers, named so that it can be fixed.
class ResolveError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

namespace detail
{
template <class D> struct Argument;
} // namespace detail

class Container final
{
public:
    // A scene container names the project container as its parent: what it cannot resolve
    // itself it asks the parent for.
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    [[nodiscard]] Container* Parent() const { return _parent; }

    // A binding of T built by the container through T's Dependencies, exposed as T.
    template <class T> Binding<T> Bind();
    // A binding of an existing object the container does not own.
    template <class T> Binding<T> BindInstance(T& instance);
    // A binding of an existing object the container shares ownership of.
    template <class T> Binding<T> BindInstance(std::shared_ptr<T> instance);

    // The one binding of T here or in a parent; throws ResolveError when there is none.
    template <class T> [[nodiscard]] T& Resolve();
    template <class T> [[nodiscard]] std::shared_ptr<T> ResolveShared();
    // Nullptr when nothing binds T.
    template <class T> [[nodiscard]] T* TryResolve();
    // Every binding of T, this container's first, each in binding order.
    template <class T> [[nodiscard]] std::vector<T*> ResolveAll();

    // Builds an object of a class that need not be bound (a presenter), resolving its
    // constructor's dependencies here. The container neither keeps nor disposes it.
    template <class T> [[nodiscard]] std::shared_ptr<T> Instantiate();
    // Runs the Inject methods of an existing object, found for its dynamic type.
    template <class T> void Inject(T& object);
    // Injects every component of the object and of its descendants, active or not, depth-first.
    void InjectGameObject(GameObject& object);

    // Builds every single-instance binding that takes part in the life cycle, in binding
    // order, then calls Initialize of the initialisable ones in binding order. Once.
    void Initialize();
    // Ticks the tickable services in binding order. A failing Tick is logged; the others run.
    void Tick();
    // Disposes the disposable services that were built, in binding order. Once. A failing
    // Dispose is logged; the others still run.
    void Dispose();

    // Resolves the parameters of an Inject method and calls it (used by Injectable).
    template <class Object, class Class, class... Args>
    void CallInject(Object& object, void (Class::*method)(Args...));

private:
    template <class T> friend class Binding;
    template <class D> friend struct detail::Argument;

    using Cast = void* (*)(void*);
    struct Exposure
    {
        std::type_index Type;
        Cast ToType;
    };
    struct Record
    {
        const std::type_info* Concrete = nullptr;
        std::vector<Exposure> Exposed;
        bool Transient = false;
        const std::type_info* OnlyInto = nullptr;
        std::function<std::shared_ptr<void>(Container&)> Create; // empty for instances
        std::shared_ptr<void> Instance;
        bool Building = false;
    };
    // A resolved object: Keep owns (or aliases) it, Pointer points at the requested type.
    struct Resolved
    {
        std::shared_ptr<void> Keep;
        void* Pointer = nullptr;
    };
    // Which binding, in which container, resolves a request.
    struct Match
    {
        Container* Owner = nullptr;
        std::size_t Index = 0;
        Cast ToType = nullptr;
    };

    template <class T> static void* CastTo(void* concrete) { return concrete; }
    template <class From, class To> static void* Upcast(void* concrete)
    {
        return static_cast<To*>(static_cast<From*>(concrete));
    }
    template <class T> static std::shared_ptr<T> Construct(Container& container);
    template <class T, class... Args>
    static std::shared_ptr<T> ConstructWith(Container& container, Deps<Args...>*);

    std::size_t AddRecord(Record record);
    Record& RecordAt(std::size_t index) { return _records[index]; }

    // Appends the matches for type among this container's own bindings, in binding order.
    void CollectLocal(const std::type_info& type, const std::type_info* injectee, std::vector<Match>& into);
    // The one match for type, here or in the nearest parent that binds it; nullptr owner when
    // none. Throws on more than one match in the same container.
    Match FindOne(const std::type_info& type, const std::type_info* injectee);
    // The object of a match: the single instance (built on first use) or a new transient one.
    Resolved Produce(const Match& match);
    // Produce, keeping a transient object alive in its binding's container when asked to.
    Resolved ProduceKept(const Match& match, bool keepTransient);
    Resolved ResolveOne(const std::type_info& type, const std::type_info* injectee, bool required,
                        bool keepTransient);
    std::vector<Resolved> ResolveEvery(const std::type_info& type, const std::type_info* injectee,
                                       bool keepTransients);
    [[noreturn]] void ThrowUnbound(const std::type_info& type, const std::type_info* injectee) const;
    void InjectErased(IInjectable& object);
    // The cast to type when the binding at index exposes it, else nullptr.
    [[nodiscard]] Cast ExposureOf(std::size_t index, const std::type_info& type) const;
    // Every single-instance binding exposing type, built, with the pointer cast to that type.
    template <class I> std::vector<I*> LifecycleOf();

    Container* _parent = nullptr;
    std::vector<Record> _records;
    // Transient objects handed out by reference live as long as the container.
    std::vector<std::shared_ptr<void>> _keptTransients;
    std::vector<ITickable*> _tickables;
    bool _initialized = false;
    bool _disposed = false;
};

namespace detail
{

// How one constructor or Inject parameter is resolved.
template <class D> struct Argument
{
    static_assert(sizeof(D) == 0, "a dependency is T&, std::shared_ptr<T>, std::vector<T*> or "
                                  "std::vector<std::shared_ptr<T>>");
};

template <class T> struct Argument<T&>
{
    static T& Get(Container& container, const std::type_info& injectee)
    {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<Plain, Container>)
        {
            return container;
        }
        else
        {
            return *static_cast<Plain*>(container.ResolveOne(typeid(Plain), &injectee, true, true).Pointer);
        }
    }
};

template <class T> struct Argument<std::shared_ptr<T>>
{
    static std::shared_ptr<T> Get(Container& container, const std::type_info& injectee)
    {
        using Plain = std::remove_cv_t<T>;
        auto resolved = container.ResolveOne(typeid(Plain), &injectee, true, false);
        return std::shared_ptr<T>(resolved.Keep, static_cast<Plain*>(resolved.Pointer));
    }
};

template <class T> struct Argument<std::vector<T*>>
{
    static std::vector<T*> Get(Container& container, const std::type_info& injectee)
    {
        std::vector<T*> result;
        for (auto& resolved : container.ResolveEvery(typeid(std::remove_cv_t<T>), &injectee, true))
        {
            result.push_back(static_cast<T*>(resolved.Pointer));
        }
        return result;
    }
};

template <class T> struct Argument<std::vector<std::shared_ptr<T>>>
{
    static std::vector<std::shared_ptr<T>> Get(Container& container, const std::type_info& injectee)
    {
        std::vector<std::shared_ptr<T>> result;
        for (auto& resolved : container.ResolveEvery(typeid(std::remove_cv_t<T>), &injectee, false))
        {
            result.push_back(std::shared_ptr<T>(resolved.Keep, static_cast<T*>(resolved.Pointer)));
        }
        return result;
    }
};

template <class T> struct Argument<const std::vector<T*>&> : Argument<std::vector<T*>>
{
};
template <class T>
struct Argument<const std::vector<std::shared_ptr<T>>&> : Argument<std::vector<std::shared_ptr<T>>>
{
};
template <class T> struct Argument<const std::shared_ptr<T>&> : Argument<std::shared_ptr<T>>
{
};

template <class T>
concept HasDependencies = requires
{
    typename T::Dependencies;
};

} // namespace detail

template <class T> std::shared_ptr<T> Container::Construct(Container& container)
{
    std::shared_ptr<T> object;
    if constexpr (detail::HasDependencies<T>)
    {
        object = ConstructWith<T>(container, static_cast<typename T::Dependencies*>(nullptr));
    }
    else
    {
        static_assert(std::is_default_constructible_v<T>,
                      "state the constructor's parameters with `using Dependencies = engine::di::Deps<...>`");
        object = std::make_shared<T>();
    }
    if constexpr (std::is_base_of_v<IInjectable, T>)
    {
        container.InjectErased(*object);
    }
    return object;
}

template <class T, class... Args>
std::shared_ptr<T> Container::ConstructWith(Container& container, Deps<Args...>*)
{
    // A braced list resolves the parameters from left to right, in the order they are stated.
    std::tuple<Args...> arguments{detail::Argument<Args>::Get(container, typeid(T))...};
    return std::apply([](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); },
                      std::move(arguments));
}

template <class T> T& Container::Resolve() { return detail::Argument<T&>::Get(*this, typeid(void)); }

template <class T> std::shared_ptr<T> Container::ResolveShared()
{
    return detail::Argument<std::shared_ptr<T>>::Get(*this, typeid(void));
}

template <class T> T* Container::TryResolve()
{
    return static_cast<T*>(ResolveOne(typeid(T), &typeid(void), false, true).Pointer);
}

template <class T> std::vector<T*> Container::ResolveAll()
{
    return detail::Argument<std::vector<T*>>::Get(*this, typeid(void));
}

template <class T> std::shared_ptr<T> Container::Instantiate()
{
    CheckInjectionDeclared<T>();
    return Construct<T>(*this);
}

template <class T> void Container::Inject(T& object)
{
    CheckInjectionDeclared<T>();
    if constexpr (std::is_base_of_v<IInjectable, T>)
    {
        InjectErased(object);
    }
    else if constexpr (std::is_polymorphic_v<T>)
    {
        // The static type may be an interface that an injectable class implements.
        if (auto* injectable = dynamic_cast<IInjectable*>(&object))
        {
            InjectErased(*injectable);
        }
    }
    else
    {
        static_assert(
            !requires { &T::Inject; }, "derive the class from engine::di::Injectable<Self> so that "
                                       "the container finds its Inject method");
    }
}

template <class Object, class Class, class... Args>
void Container::CallInject(Object& object, void (Class::*method)(Args...))
{
    std::tuple<Args...> arguments{detail::Argument<Args>::Get(*this, typeid(object))...};
    std::apply([&](auto&&... a) { (static_cast<Class&>(object).*method)(std::forward<decltype(a)>(a)...); },
               std::move(arguments));
}

template <class I> std::vector<I*> Container::LifecycleOf()
{
    std::vector<I*> result;
    for (std::size_t i = 0; i < _records.size(); ++i)
    {
        if (Cast cast = ExposureOf(i, typeid(I)); cast != nullptr && !_records[i].Transient)
        {
            result.push_back(static_cast<I*>(Produce({this, i, cast}).Pointer));
        }
    }
    return result;
}

} // namespace engine::di

// The binding refinements that Bind returns and the injection mixin are the container's own
// parts, each built on the class above: they come with it, so that a file that includes the
// container can bind and inject, and each of them includes the container first.
#include "engine/di/Binding.h"
#include "engine/di/Injectable.h"
