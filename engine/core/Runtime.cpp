#include "engine/core/Runtime.h"

#include "engine/core/ExceptionMessage.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine
{

namespace
{
Runtime* g_current = nullptr;
} // namespace

Runtime::Runtime() : _scenes(std::make_unique<SceneManager>())
{
    if (g_current != nullptr)
    {
        throw std::logic_error("a Runtime already exists; only one may run at a time");
    }
    g_current = this;
}

Runtime::~Runtime()
{
    // The scenes go before the objects kept across them, which they may still use (as a
    // shutdown does it): project services outlive the scene services that depend on them.
    for (auto& scene : _scenes->_scenes)
    {
        for (GameObject* root : scene->RootObjects())
        {
            Object::Destroy(root);
        }
    }
    for (GameObject* root : _scenes->PersistentScene().RootObjects())
    {
        Object::Destroy(root);
    }
    FlushDestroyed();
    for (auto& slot : _routines)
    {
        DestroyRoutine(*slot);
    }
    _routines.clear();
    _scenes.reset();
    // The run's state goes last: the objects above may still have used it as they went.
    for (auto& hooks : _hooks)
    {
        hooks.clear();
    }
    DestroyLocals();
    g_current = nullptr;
}

void* Runtime::FindLocal(const std::type_info& type) const
{
    // Locals are looked up several times a frame; comparing type names is the slow way, left
    // for a type whose description lives at another address (one from another library).
    for (const auto& slot : _locals)
    {
        if (slot.Info == &type)
        {
            return slot.Value.get();
        }
    }
    const std::type_index wanted(type);
    for (const auto& slot : _locals)
    {
        if (slot.Type == wanted)
        {
            return slot.Value.get();
        }
    }
    return nullptr;
}

void Runtime::DestroyLocals()
{
    // The latest made first, as it may hold on to earlier ones; a local made while another is
    // destroyed is destroyed in its turn.
    while (!_locals.empty())
    {
        std::shared_ptr<void> last = std::move(_locals.back().Value);
        _locals.pop_back();
        _localsKey = NewLocalsKey();
        last.reset();
    }
}

std::uint64_t Runtime::NewLocalsKey()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Runtime& Runtime::Current()
{
    if (g_current == nullptr)
    {
        throw std::logic_error("no Runtime is running; create an engine::Runtime first");
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::Step(float unscaledDelta)
{
    // A paused application's frames still run (input, drawing, SDK callbacks), but its game
    // time stands still, as it does for an app the system has sent to the background.
    _clock.Advance(unscaledDelta, _paused);

    _phase = FramePhase::Input;
    RunHooks(FramePhase::Input);

    _phase = FramePhase::Update;
    RunUpdates();
    RunHooks(FramePhase::Update);

    _phase = FramePhase::Tick;
    RunHooks(FramePhase::Tick);

    _phase = FramePhase::Tasks;
    RunHooks(FramePhase::Tasks);

    _phase = FramePhase::Routines;
    RunRoutines();
    RunHooks(FramePhase::Routines);

    _phase = FramePhase::Destroy;
    FlushDestroyed();
    RunHooks(FramePhase::Destroy);

    _phase = FramePhase::Render;
    RunHooks(FramePhase::Render);
}

namespace
{
// Plain hooks of a phase run after its named steps.
constexpr int AFTER_NAMED_STEPS = 1 << 16;
} // namespace

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook)
{
    return AddRankedHook(phase, AFTER_NAMED_STEPS, std::move(hook));
}

Runtime::HookId Runtime::AddHook(TasksStep step, std::function<void()> hook)
{
    return AddRankedHook(FramePhase::Tasks, static_cast<int>(step), std::move(hook));
}

Runtime::HookId Runtime::AddRankedHook(FramePhase phase, int rank, std::function<void()> hook)
{
    const HookId id = ++_nextHookId;
    // Within a phase the hooks stay sorted by rank; among equal ranks, in the order added.
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    const auto place =
        std::find_if(hooks.begin(), hooks.end(), [rank](const Hook& h) { return h.Rank > rank; });
    hooks.insert(place, {id, rank, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

void Runtime::RemoveHook(HookId id)
{
    for (auto& hooks : _hooks)
    {
        std::erase_if(hooks, [id](const Hook& h) { return h.Id == id; });
    }
}

void Runtime::RunHooks(FramePhase phase)
{
    // The hooks present when the phase begins run, each only while it is still there: a hook
    // may add or remove hooks, or run a phase of its own, whose ids go above these.
    const auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    const std::size_t first = _runningHooks.size();
    for (const auto& hook : hooks)
    {
        _runningHooks.push_back(hook.Id);
    }
    struct Unlist
    {
        std::vector<HookId>& Ids;
        std::size_t First;
        ~Unlist() { Ids.resize(First); }
    } unlist{_runningHooks, first};
    const std::size_t end = _runningHooks.size();
    for (std::size_t i = first; i < end; ++i)
    {
        const HookId id = _runningHooks[i];
        // Found again by id, as a hook that ran before may have added or removed hooks of this
        // phase; first where it stood when the phase began, where it nearly always still is.
        const std::size_t stood = i - first;
        auto it = stood < hooks.size() && hooks[stood].Id == id
                      ? hooks.begin() + static_cast<std::ptrdiff_t>(stood)
                      : std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.Id == id; });
        if (it != hooks.end())
        {
            // Held, as the hook may remove itself.
            const std::shared_ptr<const std::function<void()>> callback = it->Callback;
            (*callback)();
        }
    }
}

void Runtime::BeginConstruction() { ++_constructionDepth; }

void Runtime::EndConstruction()
{
    if (_constructionDepth == 0)
    {
        throw std::logic_error("EndConstruction without BeginConstruction");
    }
    if (--_constructionDepth > 0)
    {
        return;
    }
    // Components queued while construction was open wake in the order they were added.
    while (!_waitingToWake.empty())
    {
        auto waiting = std::move(_waitingToWake);
        _waitingToWake.clear();
        for (Component* c : waiting)
        {
            c->_queuedToWake = false;
            c->Refresh();
        }
    }
}

void Runtime::Wake(Component& component)
{
    component._awoken = true;
    _newlyAwoken.push_back(&component);
    component.Awake();
}

bool Runtime::RunsEarlier(const Component* a, const Component* b)
{
    // Lower execution order first; among equals, the one added first.
    return a->_order != b->_order ? a->_order < b->_order : a->_sequence < b->_sequence;
}

bool Runtime::DueOnWalk(const Component& component)
{
    return component._live && !component._finalized && !(component._started && component._noUpdateStep);
}

void Runtime::ListNewlyAwoken()
{
    if (_newlyAwoken.empty())
    {
        return;
    }
    std::sort(_newlyAwoken.begin(), _newlyAwoken.end(), RunsEarlier);
    const auto awokenMiddle = static_cast<std::ptrdiff_t>(_awokenList.size());
    _awokenList.insert(_awokenList.end(), _newlyAwoken.begin(), _newlyAwoken.end());
    std::inplace_merge(_awokenList.begin(), _awokenList.begin() + awokenMiddle, _awokenList.end(),
                       RunsEarlier);
    const auto walkMiddle = static_cast<std::ptrdiff_t>(_walkList.size());
    for (Component* c : _newlyAwoken)
    {
        c->_listed = true;
        if (DueOnWalk(*c))
        {
            c->_walked = true;
            _walkList.push_back(c);
            _startsDue = true;
        }
    }
    _newlyAwoken.clear();
    std::inplace_merge(_walkList.begin(), _walkList.begin() + walkMiddle, _walkList.end(), RunsEarlier);
}

void Runtime::Enlist(Component& component)
{
    // A component awoken since the last update step joins the lists at the next one.
    if (!component._listed || !DueOnWalk(component))
    {
        return;
    }
    // One still on the walk (it stopped being active during this frame's walk) may have missed
    // its turn to start in this frame's pass of starts.
    _startsDue = _startsDue || !component._started;
    if (component._walked)
    {
        return;
    }
    const auto place = std::lower_bound(_walkList.begin(), _walkList.end(), &component, RunsEarlier);
    const auto index = static_cast<std::size_t>(place - _walkList.begin());
    _walkList.insert(place, &component);
    component._walked = true;
    // During the walk, one placed before the entry being run has had its turn this frame, as it
    // would have had on a list of every component; one placed after it is run in its turn.
    if (_walking && index <= _walkIndex)
    {
        ++_walkIndex;
    }
}

void Runtime::RunUpdates()
{
    ListNewlyAwoken();
    struct Walking
    {
        bool& Flag;
        explicit Walking(bool& flag) : Flag(flag) { Flag = true; }
        ~Walking() { Flag = false; }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
    };
    {
        const Walking walking(_walking);
        // Every component due to start does so before any Update of this frame. One that joins
        // the walk during this pass sets _startsDue again, for the next frame if not this one.
        const bool startsDue = std::exchange(_startsDue, false);
        for (_walkIndex = 0; startsDue && _walkIndex < _walkList.size(); ++_walkIndex)
        {
            Component* c = _walkList[_walkIndex];
            if (c->_live && !c->_started && !c->_finalized)
            {
                c->_started = true;
                c->Start();
            }
        }
        for (_walkIndex = 0; _walkIndex < _walkList.size(); ++_walkIndex)
        {
            Component* c = _walkList[_walkIndex];
            if (c->_live && c->_started && !c->_finalized)
            {
                c->Update();
                _walkStale = _walkStale || c->_noUpdateStep;
            }
        }
    }
    if (!_walkStale)
    {
        return;
    }
    _walkStale = false;
    // What is no longer due leaves the walk: stopped being active, or started with no update
    // step of its own (its first Update, the default one, told).
    std::erase_if(_walkList, [](Component* c) {
        if (DueOnWalk(*c))
        {
            return false;
        }
        c->_walked = false;
        return true;
    });
}

void Runtime::RequestDestroy(Object& object) { _destroyRequests.emplace_back(&object, object.LifeToken()); }

void Runtime::FlushDestroyed()
{
    std::vector<GameObject*> finalizedObjects;
    std::vector<Component*> finalizedComponents;
    while (!_destroyRequests.empty())
    {
        auto requests = std::move(_destroyRequests);
        _destroyRequests.clear();
        for (auto& [object, life] : requests)
        {
            if (life.expired())
            {
                continue; // already gone with its parent
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
            {
                FinalizeObject(*gameObject, finalizedObjects);
            }
            else if (auto* component = dynamic_cast<Component*>(object))
            {
                FinalizeComponent(*component);
                finalizedComponents.push_back(component);
            }
        }
    }
    if (finalizedObjects.empty() && finalizedComponents.empty())
    {
        return;
    }
    auto isFinalized = [](const Component* c) { return c->_finalized; };
    std::erase_if(_awokenList, isFinalized);
    std::erase_if(_walkList, isFinalized);
    std::erase_if(_newlyAwoken, isFinalized);
    std::erase_if(_waitingToWake, isFinalized);
    std::erase_if(_routines,
                  [](const std::unique_ptr<RoutineSlot>& slot) { return slot->Stopped && !slot->Running; });

    // Components destroyed on their own leave their (surviving) objects now.
    for (Component* c : finalizedComponents)
    {
        GameObject& owner = c->GameObject();
        if (!owner.IsDestroyed())
        {
            std::erase_if(owner._components,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            // What the UI steps kept of the tree may point at the component just gone.
            owner.MarkTreeChanged();
        }
    }
    // Delete the top of every destroyed subtree; its descendants go with it.
    std::vector<GameObject*> tops;
    for (GameObject* o : finalizedObjects)
    {
        if (o->_parent == nullptr || !o->_parent->IsDestroyed())
        {
            tops.push_back(o);
        }
    }
    for (GameObject* o : tops)
    {
        if (o->_parent != nullptr)
        {
            o->_parent->MarkTreeChanged();
        }
        auto owned = o->DetachFromOwner();
        owned.reset();
    }
    _scenes->DropEmptyUnloadingScenes();
}

void Runtime::FinalizeObject(GameObject& object, std::vector<GameObject*>& finalizedObjects)
{
    // The callbacks may add children or components to the dying subtree (an OnDestroy that
    // spawns something under its own object); those die with it, so the subtree is walked
    // again until a walk finds nothing left to finalize.
    for (;;)
    {
        std::vector<GameObject*> subtree;
        std::vector<GameObject*> stack{&object};
        bool pending = false;
        while (!stack.empty())
        {
            GameObject* o = stack.back();
            stack.pop_back();
            subtree.push_back(o);
            pending = pending || !o->_destroyed ||
                      std::any_of(o->_components.begin(), o->_components.end(),
                                  [](const std::unique_ptr<Component>& c) { return !c->_finalized; });
            for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it)
            {
                stack.push_back(it->get());
            }
        }
        if (!pending)
        {
            return;
        }
        for (GameObject* o : subtree)
        {
            for (std::size_t i = 0; i < o->_components.size(); ++i)
            {
                Component& c = *o->_components[i];
                if (c._live)
                {
                    c._live = false;
                    StopRoutines(c);
                    c.OnDisable();
                }
            }
        }
        for (GameObject* o : subtree)
        {
            for (std::size_t i = 0; i < o->_components.size(); ++i)
            {
                FinalizeComponent(*o->_components[i]);
            }
        }
        for (GameObject* o : subtree)
        {
            if (!o->_destroyed)
            {
                o->_destroyRequested = true;
                o->EndLife();
                finalizedObjects.push_back(o);
            }
        }
    }
}

void Runtime::FinalizeComponent(Component& component)
{
    if (component._finalized)
    {
        return;
    }
    if (component._live)
    {
        component._live = false;
        StopRoutines(component);
        component.OnDisable();
    }
    StopRoutines(component);
    if (component._awoken)
    {
        component.OnDestroy();
    }
    component._finalized = true;
    component._destroyRequested = true;
    component.EndLife();
}

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& action)
{
    // Components awoken since the last update step are not in the update list yet.
    auto snapshot = _awokenList;
    snapshot.insert(snapshot.end(), _newlyAwoken.begin(), _newlyAwoken.end());
    for (Component* c : snapshot)
    {
        if (c->_live && !c->_finalized)
        {
            action(*c);
        }
    }
}

void Runtime::SetPaused(bool paused)
{
    if (_paused == paused)
    {
        return;
    }
    _paused = paused;
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::Shutdown()
{
    if (_shutDown)
    {
        return;
    }
    _shutDown = true;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    for (Scene* scene : _scenes->LoadedScenes())
    {
        for (GameObject* root : scene->RootObjects())
        {
            Object::Destroy(root);
        }
    }
    FlushDestroyed();
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine)
{
    if (!owner._live)
    {
        Log::Error("a routine of " + owner.TypeName() + " on '" + owner.GameObject().Path() +
                   "' was not started: the component is not active and enabled");
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->Id = ++_nextRoutineId;
    slot->Owner = &owner;
    slot->Handle = routine.Release();
    slot->ResumeFrame = _clock.FrameCount() + 1;
    RoutineSlot& ref = *slot;
    _routines.push_back(std::move(slot));
    ResumeRoutine(ref);
    return RoutineHandle{ref.Id};
}

void Runtime::StopRoutine(RoutineHandle handle)
{
    for (auto& slot : _routines)
    {
        if (slot->Id == handle.Id)
        {
            slot->Stopped = true;
            if (!slot->Running)
            {
                DestroyRoutine(*slot);
            }
        }
    }
}

void Runtime::StopRoutines(Component& owner)
{
    for (auto& slot : _routines)
    {
        if (slot->Owner == &owner && !slot->Stopped)
        {
            slot->Stopped = true;
            if (!slot->Running)
            {
                DestroyRoutine(*slot);
            }
        }
    }
}

void Runtime::ResumeRoutine(RoutineSlot& slot)
{
    if (slot.Stopped || !slot.Handle)
    {
        return;
    }
    slot.Running = true;
    slot.Handle.resume();
    slot.Running = false;
    if (slot.Handle.done())
    {
        if (auto failure = slot.Handle.promise().Failure)
        {
            Log::Error("a routine failed: " + ExceptionMessage(failure));
        }
        slot.Stopped = true;
    }
    else
    {
        slot.ResumeFrame = _clock.FrameCount() + 1;
    }
    if (slot.Stopped)
    {
        DestroyRoutine(slot);
    }
}

void Runtime::DestroyRoutine(RoutineSlot& slot)
{
    if (slot.Handle)
    {
        slot.Handle.destroy();
        slot.Handle = {};
    }
    slot.Stopped = true;
}

void Runtime::RunRoutines()
{
    const std::int64_t frame = _clock.FrameCount();
    for (std::size_t i = 0; i < _routines.size(); ++i)
    {
        RoutineSlot& slot = *_routines[i];
        if (!slot.Stopped && slot.ResumeFrame <= frame)
        {
            ResumeRoutine(slot);
        }
    }
    std::erase_if(_routines,
                  [](const std::unique_ptr<RoutineSlot>& slot) { return slot->Stopped && !slot->Running; });
}

} // namespace engine
