#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/GameClock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine
{

// The player loop. One Runtime exists at a time (Current()); it owns the clock, the scenes,
// the components' life cycle and the per-frame routines, and runs each frame in the fixed
// order of FramePhase. Other layers (input, DI, tasks, rendering) plug into the loop with
// hooks on their phase, and keep what they need for one run (entity worlds, input and asset
// queues, catalogs, registrations) as the runtime's locals (Local<T>, see RunLocal.h), so that a
// new Runtime starts with none of an earlier one's state.
class Runtime final
{
public:
    using HookId = unsigned long;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool HasCurrent();

    // Runs one frame that lasted unscaledDelta seconds of real time.
    void Step(float unscaledDelta);
    // The phase being run; between frames, the last phase run (Render; Input before the first
    // frame).
    [[nodiscard]] FramePhase CurrentPhase() const { return _phase; }
    // How many components the update step walks: those active and enabled with a Start due or
    // an Update of their own (and, until the walk's end, any that stopped being active).
    [[nodiscard]] std::size_t WalkLength() const { return _walkList.size(); }

    HookId AddHook(FramePhase phase, std::function<void()> hook);
    // A hook on one named step of FramePhase::Tasks; the steps run in TasksStep order, whatever
    // the order in which their hooks were added. Hooks added with AddHook(FramePhase::Tasks)
    // run after every named step.
    HookId AddHook(TasksStep step, std::function<void()> hook);
    void RemoveHook(HookId id);

    // The runtime's own T, made (value-initialised) on first use. Locals live until the runtime
    // ends: they are destroyed after every object and routine of the run, the latest made first.
    // Each type's latest answer is kept, by thread, with the key of the locals it came from, so
    // that the lookups of a frame (the screen's size, the queues) cost a comparison each.
    template <class T> [[nodiscard]] T& Local()
    {
        if (T* known = Remembered<T>())
        {
            return *known;
        }
        if (void* found = FindLocal(typeid(T)))
        {
            return *Remember(static_cast<T*>(found));
        }
        auto made = std::make_shared<T>();
        T& local = *made;
        _locals.push_back({std::type_index(typeid(T)), &typeid(T), std::move(made)});
        return *Remember(&local);
    }
    // The runtime's T when it has been made, else nullptr.
    template <class T> [[nodiscard]] T* FindLocal()
    {
        if (T* known = Remembered<T>())
        {
            return known;
        }
        T* found = static_cast<T*>(FindLocal(typeid(T)));
        return found == nullptr ? nullptr : Remember(found);
    }

    [[nodiscard]] GameClock& Clock() { return _clock; }
    [[nodiscard]] SceneManager& Scenes() { return *_scenes; }

    // While construction is open (it nests), components added to active objects wait with
    // their Awake and OnEnable until the outermost construction ends.
    void BeginConstruction();
    void EndConstruction();

    // Sends OnApplicationPause to every active component when the state changes. While paused,
    // frames run with game time standing still (GameClock's held frames).
    void SetPaused(bool paused);
    [[nodiscard]] bool Paused() const { return _paused; }
    // Sends OnApplicationQuit to every active component, then destroys every object.
    void Shutdown();

    // Carries out every requested destruction now (the end-of-frame step).
    void FlushDestroyed();

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class SceneManager;

    struct Hook
    {
        HookId Id;
        int Rank; // the order within the phase: the TasksStep, or after every step
        // Shared, so that a raise holds the hook it runs (which may remove itself) without
        // copying it.
        std::shared_ptr<const std::function<void()>> Callback;
    };
    struct LocalSlot
    {
        std::type_index Type;
        const std::type_info* Info; // compared first: the same type nearly always has one
        std::shared_ptr<void> Value;
    };
    struct RoutineSlot
    {
        unsigned long Id;
        Component* Owner;
        std::coroutine_handle<Routine::promise_type> Handle;
        std::int64_t ResumeFrame;
        bool Running = false;
        bool Stopped = false;
    };

    // A type's remembered local: the key it was found under and where it is.
    template <class T> struct RememberedLocal
    {
        std::uint64_t Key = 0;
        T* Where = nullptr;
    };
    template <class T> static RememberedLocal<T>& Memory()
    {
        thread_local RememberedLocal<T> memory;
        return memory;
    }
    template <class T> [[nodiscard]] T* Remembered() const
    {
        const RememberedLocal<T>& memory = Memory<T>();
        return memory.Key == _localsKey ? memory.Where : nullptr;
    }
    template <class T> T* Remember(T* local) const
    {
        Memory<T>() = {_localsKey, local};
        return local;
    }
    // A key no other runtime, and no earlier set of this one's locals, has had.
    [[nodiscard]] static std::uint64_t NewLocalsKey();

    HookId AddRankedHook(FramePhase phase, int rank, std::function<void()> hook);
    void RunHooks(FramePhase phase);
    [[nodiscard]] void* FindLocal(const std::type_info& type) const;
    void DestroyLocals();
    void RunUpdates();
    void ListNewlyAwoken();
    [[nodiscard]] static bool RunsEarlier(const Component* a, const Component* b);
    [[nodiscard]] static bool DueOnWalk(const Component& component);
    // Puts a component that became active and enabled back on the walk when it has a step due.
    void Enlist(Component& component);
    void RunRoutines();
    void Register(Component& component);
    void Wake(Component& component);
    void RequestDestroy(Object& object);
    void FinalizeObject(GameObject& object, std::vector<GameObject*>& objectsToDelete);
    void FinalizeComponent(Component& component);
    void ForEachLiveComponent(const std::function<void(Component&)>& action);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    void ResumeRoutine(RoutineSlot& slot);
    void DestroyRoutine(RoutineSlot& slot);

    GameClock _clock;
    std::unique_ptr<SceneManager> _scenes;
    static constexpr std::size_t PHASES = static_cast<std::size_t>(FramePhase::Render) + 1;
    // The hooks of each phase, by rank and then in the order added.
    std::array<std::vector<Hook>, PHASES> _hooks;
    // The ids of the hooks each running phase calls, the innermost phase's last; kept between
    // frames, so that a frame lists its hooks without allocating.
    std::vector<HookId> _runningHooks;
    HookId _nextHookId = 0;
    std::vector<LocalSlot> _locals; // in the order made
    // Changes whenever a local goes, so that no remembered answer outlives what it points to.
    std::uint64_t _localsKey = NewLocalsKey();

    // Every awoken component, by (order, sequence): the pause and quit messages reach them all.
    std::vector<Component*> _awokenList;
    // The awoken components the update step walks, in the same order: those active and enabled
    // with a Start due or an Update of their own. It holds only them (besides any that stopped
    // being active during the frame), so that a frame costs what its updates cost rather than
    // a pass over every component there is. Entries that are no longer due leave it after the
    // walk; a component that becomes active again re-enters it at its place (Enlist).
    std::vector<Component*> _walkList;
    std::size_t _walkIndex = 0; // the entry being run while _walking
    bool _walking = false;
    // Set when an entry may no longer be due (stopped being active, or told it has no update
    // step), so that the walk is tidied only on frames that need it.
    bool _walkStale = false;
    // Set when an entry with its Start still to run joins the walk, so that the pass of starts
    // runs only on frames that have one.
    bool _startsDue = false;
    std::vector<Component*> _newlyAwoken;
    std::uint64_t _nextSequence = 0;
    int _constructionDepth = 0;
    std::vector<Component*> _waitingToWake;

    std::vector<std::pair<Object*, std::weak_ptr<void>>> _destroyRequests;

    std::vector<std::unique_ptr<RoutineSlot>> _routines;
    unsigned long _nextRoutineId = 0;

    FramePhase _phase = FramePhase::Input;
    bool _paused = false;
    bool _shutDown = false;
};

} // namespace engine
