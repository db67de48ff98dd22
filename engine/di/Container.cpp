/*
 * Resolves services from a list of binding records, looking in this container and then in its
 * parents. A request goes through FindOne or CollectLocal, which yield matches, and Produce, which
 * returns the stored instance or builds one, possibly resolving further services on the way.
 * Matches and loops refer to records by index, because building may add bindings and move them.
 * Initialize builds the life-cycle services, Tick runs the tickable ones, and Dispose ends them
 * before the destructor releases the objects.
 */
#include "engine/di/Container.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine::di
{

namespace
{

// The classes being built right now, outermost first, across every container: the chain that
// error messages show and that reveals a circular dependency.
std::vector<const std::type_info*>& BuildChain()
{
    static std::vector<const std::type_info*> chain;
    return chain;
}

std::string ChainText()
{
    std::string text;
    for (const std::type_info* type : BuildChain())
    {
        text += (text.empty() ? "" : " -> ") + TypeName(*type);
    }
    return text;
}

std::string NeededBy(const std::type_info* injectee)
{
    // A null injectee and typeid(void) both mean that no particular class is asking, so the
    // message gets no suffix.
    if (injectee == nullptr || *injectee == typeid(void))
    {
        return "";
    }
    return " (needed by " + TypeName(*injectee) + ")";
}

// Runs one life-cycle step of a service and logs its failure, so that one failing service does
// not keep the others from their step.
template <class Step> void RunLogged(const char* step, const std::type_info& type, Step&& run)
{
    // Exceptions derived from std::exception stop here; others pass through to the caller.
    try
    {
        run();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string(step) + " of " + TypeName(type) + " failed: " + e.what());
    }
}

} // namespace

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container()
{
    // Later services may hold references to earlier ones: release them in reverse order.
    _keptTransients.clear();
    // Popped one at a time because a vector does not promise the order in which it destroys its
    // elements.
    while (!_records.empty())
    {
        _records.pop_back();
    }
}

std::size_t Container::AddRecord(Record record)
{
    _records.push_back(std::move(record));
    // The index stays valid while the container lives, since records are appended and removed just
    // in the destructor. Binding keeps it to refine the record later.
    return _records.size() - 1;
}

void Container::CollectLocal(const std::type_info& type, const std::type_info* injectee,
                             std::vector<Match>& into)
{
    for (std::size_t i = 0; i < _records.size(); ++i)
    {
        const Record& record = _records[i];
        // A restricted binding is skipped for a different injectee and also when the injectee is
        // unknown.
        if (record.OnlyInto != nullptr && (injectee == nullptr || *record.OnlyInto != *injectee))
        {
            continue;
        }
        for (const Exposure& exposure : record.Exposed)
        {
            if (exposure.Type == type)
            {
                into.push_back({this, i, exposure.ToType});
            }
        }
    }
}

// The nearest container with a match wins, so a scene binding hides a project binding of the same
// type. Two matches in one container are an error, even if a parent has exactly one. With no match
// anywhere, the returned Match has a null Owner, which ResolveOne tests.
Container::Match Container::FindOne(const std::type_info& type, const std::type_info* injectee)
{
    std::vector<Match> matches;
    for (Container* container = this; container != nullptr; container = container->_parent)
    {
        container->CollectLocal(type, injectee, matches);
        if (matches.size() > 1)
        {
            throw ResolveError(std::to_string(matches.size()) + " bindings for " + TypeName(type) +
                               NeededBy(injectee) + "; ask for std::vector<" + TypeName(type) +
                               "*> to get all of them");
        }
        if (matches.size() == 1)
        {
            return matches.front();
        }
    }
    return {};
}

Container::Resolved Container::Produce(const Match& match)
{
    Container& owner = *match.Owner;
    // Building may add bindings (an installer resolving a service) and so move the records:
    // the record is found by index after every call that can build.
    if (const auto& instance = owner._records[match.Index].Instance)
    {
        return {instance, match.ToType(instance.get())};
    }
    // Records made by BindInstance carry their object from the start and have returned above, so
    // what follows handles bindings with a Create function.
    const std::type_info& concrete = *owner._records[match.Index].Concrete;
    // Meeting a record that is still being built means its own construction asked for it again. If
    // A needs B and B needs A, the chain holds A -> B and the message reads "A -> B -> A". Without
    // this check the recursion would not end.
    if (owner._records[match.Index].Building)
    {
        throw ResolveError("circular dependency: " + ChainText() + " -> " + TypeName(concrete));
    }
    // Sets the flag and the chain entry together and undoes both on scope exit, also when
    // construction throws. Otherwise a failed build would make the next attempt look like a
    // circular dependency.
    struct Building
    {
        Container& Owner;
        std::size_t Index;
        Building(Container& owner, std::size_t index, const std::type_info& type) : Owner(owner), Index(index)
        {
            Owner._records[Index].Building = true;
            BuildChain().push_back(&type);
        }
        ~Building()
        {
            Owner._records[Index].Building = false;
            BuildChain().pop_back();
        }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
    };
    std::shared_ptr<void> object;
    {
        const Building building(owner, match.Index, concrete);
        // The binding's own container builds it: a project service receives project services
        // even when a scene asked for it.
        const auto create = owner._records[match.Index].Create;
        // Runs a copy of the Create function, since the record that holds the original may move
        // while it runs.
        object = create(owner);
    }
    // A transient is not stored, so the next request builds a new object.
    if (!owner._records[match.Index].Transient)
    {
        owner._records[match.Index].Instance = object;
    }
    // Pairs the owning pointer with the address converted to the requested type, which may differ
    // from the object's own address when the class has several bases.
    return {object, match.ToType(object.get())};
}

Container::Resolved Container::ResolveOne(const std::type_info& type, const std::type_info* injectee,
                                          bool required, bool keepTransient)
{
    const Match match = FindOne(type, injectee);
    if (match.Owner == nullptr)
    {
        if (required)
        {
            ThrowUnbound(type, injectee);
        }
        return {};
    }
    return ProduceKept(match, keepTransient);
}

// Unlike FindOne, this does not stop at the first container with a match: its own bindings come
// first, then each parent's, in binding order. Matches are collected before anything is built, so
// bindings added during the builds are not in the result. No match gives an empty vector.
std::vector<Container::Resolved> Container::ResolveEvery(const std::type_info& type,
                                                         const std::type_info* injectee, bool keepTransients)
{
    std::vector<Match> matches;
    for (Container* container = this; container != nullptr; container = container->_parent)
    {
        container->CollectLocal(type, injectee, matches);
    }
    std::vector<Resolved> result;
    result.reserve(matches.size());
    for (const Match& match : matches)
    {
        result.push_back(ProduceKept(match, keepTransients));
    }
    return result;
}

Container::Resolved Container::ProduceKept(const Match& match, bool keepTransient)
{
    Resolved resolved = Produce(match);
    // An object handed out by pointer or reference has no other owner.
    if (keepTransient && match.Owner->_records[match.Index].Transient)
    {
        // Kept by the container that holds the binding, not the one that was asked: a project
        // transient requested by a scene stays until the project container is destroyed.
        match.Owner->_keptTransients.push_back(resolved.Keep);
    }
    return resolved;
}

// Looks through the same containers again, this time for near misses that explain the failure. A
// later near miss replaces an earlier hint.
void Container::ThrowUnbound(const std::type_info& type, const std::type_info* injectee) const
{
    std::string hint = "is it bound in an installer?";
    for (const Container* container = this; container != nullptr; container = container->_parent)
    {
        for (const Record& record : container->_records)
        {
            const bool exposesType = std::any_of(record.Exposed.begin(), record.Exposed.end(),
                                                 [&](const Exposure& e) { return e.Type == type; });
            if (exposesType && record.OnlyInto != nullptr)
            {
                hint = "it is bound only for injection into " + TypeName(*record.OnlyInto);
            }
            else if (!exposesType && *record.Concrete == type)
            {
                hint = "it is bound by its interfaces only; ask for one of them";
            }
        }
    }
    throw ResolveError("no binding for " + TypeName(type) + "; " + hint + NeededBy(injectee));
}

void Container::InjectErased(IInjectable& object)
{
    // Adds the object's dynamic type to the chain, so an error while its dependencies are resolved
    // shows who asked. The entry is popped on return and on an exception alike.
    BuildChain().push_back(&typeid(object));
    struct PopOnExit
    {
        ~PopOnExit() { BuildChain().pop_back(); }
    } pop;
    object.InjectDependencies(*this);
}

void Container::InjectGameObject(GameObject& object)
{
    // The argument true includes inactive objects, so their components have their dependencies
    // before they are ever activated.
    for (Component* component : object.GetComponentsInChildren<Component>(true))
    {
        if (auto* injectable = dynamic_cast<IInjectable*>(component))
        {
            InjectErased(*injectable);
        }
    }
}

// Null means the binding does not expose the type; Initialize and Dispose use this to pick out
// life-cycle services.
Container::Cast Container::ExposureOf(std::size_t index, const std::type_info& type) const
{
    for (const Exposure& exposure : _records[index].Exposed)
    {
        if (exposure.Type == type)
        {
            return exposure.ToType;
        }
    }
    return nullptr;
}

void Container::Initialize()
{
    if (_initialized)
    {
        return;
    }
    // Set before the work, so a nested call returns at once and a call after a failed one does not
    // start over.
    _initialized = true;
    // Building first, then initialising: every service exists before the first Initialize runs.
    // Indices, not references: building may add bindings.
    for (std::size_t i = 0; i < _records.size(); ++i)
    {
        // Exposing any one of the three interfaces is enough to get built here, and the break
        // avoids asking again for the same record. Other bindings wait until something resolves
        // them.
        for (const std::type_info* step : {&typeid(IInitializable), &typeid(ITickable), &typeid(IDisposable)})
        {
            if (Cast cast = ExposureOf(i, *step); cast != nullptr && !_records[i].Transient)
            {
                (void)Produce({this, i, cast});
                break;
            }
        }
    }
    _tickables = LifecycleOf<ITickable>();
    // Not wrapped in RunLogged: an exception from a service leaves this method and the remaining
    // services are not initialised, whereas Tick and Dispose log the failure and go on.
    for (IInitializable* service : LifecycleOf<IInitializable>())
    {
        service->Initialize();
    }
}

void Container::Tick()
{
    for (ITickable* service : _tickables)
    {
        RunLogged("Tick", typeid(*service), [service] { service->Tick(); });
    }
}

void Container::Dispose()
{
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    // Emptied first, so a later Tick finds no service to run.
    _tickables.clear();
    for (std::size_t i = 0; i < _records.size(); ++i)
    {
        // Builds nothing: a disposable service without an instance is skipped. Services are
        // disposed in binding order, while the destructor releases them in reverse.
        if (Cast cast = ExposureOf(i, typeid(IDisposable)); cast != nullptr && _records[i].Instance)
        {
            // The instance is stored as an untyped pointer to the concrete class, so the
            // exposure's cast must adjust it before it can be used as IDisposable.
            auto* service = static_cast<IDisposable*>(cast(_records[i].Instance.get()));
            RunLogged("Dispose", typeid(*service), [service] { service->Dispose(); });
        }
    }
}

} // namespace engine::di
