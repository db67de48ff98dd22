#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace engine
{

// Base of the behaviour attached to game objects. The runtime calls, in this order:
// Awake once, when the object is first active (not while a scene or template is still being
// built); OnEnable each time the component becomes active and enabled; Start once, before its
// first Update; Update once per frame while active and enabled; OnDisable when it stops being
// active and enabled; OnDestroy when it is destroyed (only if it was awoken).
// Components with a lower ExecutionOrder run their Start and Update earlier in the frame.
class Component : public Object
{
public:
    ~Component() override;

    [[nodiscard]] engine::GameObject& GameObject() const { return *_gameObject; }
    [[nodiscard]] engine::Transform& Transform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _live; }

    template <class T> [[nodiscard]] T* GetComponent() const;

    // Starts a routine owned by this component; it needs the component active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }
    // The component's type name as the scene dump shows it.
    [[nodiscard]] virtual std::string TypeName() const;
    // Adds what the scene dump should show of this component (visible state of widgets).
    virtual void Describe(nlohmann::ordered_json& state) const;

protected:
    Component() = default;

    // Tells the layout step that this object's tree needs laying out again (a setting that moves
    // or resizes rectangles changed).
    void MarkTreeChanged() const;
    // Tells the draw step that this object looks different (a colour, a text, a picture) while
    // its rectangle stays where it is.
    void MarkDrawChanged() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class engine::GameObject;
    friend class Runtime;
    // Derived classes override Update (an override may be public or protected); this default is
    // private so that nothing but the runtime's frame reaches it. When it runs, the component has
    // no update step of its own, and the runtime stops walking it every frame.
    virtual void Update() { _noUpdateStep = true; }
    void RequestDestroy() override;
    // Brings the callbacks in line with the object's active state and the enabled flag.
    void Refresh();

    engine::GameObject* _gameObject = nullptr;
    std::uint64_t _sequence = 0;
    int _order = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _finalized = false;
    bool _queuedToWake = false;
    bool _listed = false;       // in the runtime's list of awoken components
    bool _walked = false;       // in the runtime's list of components the frame walks
    bool _noUpdateStep = false; // its Update is the default one, which does nothing
};

} // namespace engine

// Components are always used with their objects; this also defines Component::GetComponent.
#include "engine/core/GameObject.h"
