/*
 * Moves one object's transform through a named state, a step each frame. Play looks the state up,
 * takes back through Settle what the last one left on the transform, and records the starting
 * scale; Update then advances the clock and writes a scale or a vertical offset, depending on the
 * state's kind. _baseScale with _scaling, and _appliedBob, remember what has to be taken back, so
 * Play and OnDisable both call Settle before they change the current state.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace engine::ui
{

void AnimatorState::RegisterType(assets::TypeRegistrar<AnimatorState>& type)
{
    type.Field("Name", &AnimatorState::Name)
        .Field("Kind", &AnimatorState::Kind)
        .Field("Duration", &AnimatorState::Duration)
        .Field("Amount", &AnimatorState::Amount);
}

void Animator::RegisterType(assets::TypeRegistrar<Animator>& type)
{
    type.Field("States", &Animator::_states).Field("DefaultState", &Animator::_defaultState);
}

void Animator::Play(const std::string& stateName)
{
    // The lookup comes before Settle, so an unknown name leaves the running state as it is.
    const AnimatorState* state = Find(stateName);
    if (state == nullptr)
    {
        Log::Warning("the animator on '" + GameObject().Path() + "' has no state '" + stateName + "'");
        return;
    }
    Settle();
    _current = stateName;
    _time = 0.0f;
    // Must be read after Settle has put back an interrupted pop, or a half-swollen scale would
    // become the new base.
    _baseScale = Transform().LocalScale();
    _scaling = state->Kind == AnimationKind::ScalePop || state->Kind == AnimationKind::Pulse;
}

bool Animator::HasState(const std::string& stateName) const { return Find(stateName) != nullptr; }

void Animator::Start()
{
    // A state already played before Start runs is kept instead of the default.
    if (_current.empty() && !_defaultState.empty())
    {
        Play(_defaultState);
    }
}

void Animator::Update()
{
    const AnimatorState* state = _current.empty() ? nullptr : Find(_current);
    if (state == nullptr)
    {
        return;
    }
    _time += Time::DeltaTime();
    // The divisions below use this value, so it must not be zero.
    const float duration = state->Duration > 0.0f ? state->Duration : 0.001f;
    switch (state->Kind)
    {
    case AnimationKind::Still:
        break;
    case AnimationKind::ScalePop:
        if (!_scaling)
        {
            break;
        }
        if (_time >= duration)
        {
            // Writes the exact base scale once and then lets go, so game code can change the scale
            // while the finished pop is still the current state.
            Transform().SetLocalScale(_baseScale);
            _scaling = false;
            break;
        }
        [[fallthrough]];
    case AnimationKind::Pulse:
    {
        // With Duration 0.3 and Amount 0.2, a time of 0.15 gives phase 0.5, sine 1 and factor 1.2.
        // The half sine wave starts and ends at 1, so a repeating Pulse has no jump.
        const float phase = std::fmod(_time, duration) / duration;
        const float factor = 1.0f + state->Amount * std::sin(std::numbers::pi_v<float> * phase);
        Transform().SetLocalScale(_baseScale * factor);
        break;
    }
    case AnimationKind::Bob:
    {
        const float offset = state->Amount * std::sin(2.0f * std::numbers::pi_v<float> * _time / duration);
        Vector3 local = Transform().LocalPosition();
        // Adds only the change since the last frame: with 0.06 applied and a new offset of 0.10, y
        // grows by 0.04, and movement made by game code is kept.
        local.y += offset - _appliedBob;
        Transform().SetLocalPosition(local);
        _appliedBob = offset;
        break;
    }
    }
}

void Animator::OnDisable()
{
    Settle();
    _current.clear();
}

void Animator::Settle()
{
    if (_scaling)
    {
        Transform().SetLocalScale(_baseScale);
        _scaling = false;
    }
    if (_appliedBob != 0.0f)
    {
        Vector3 local = Transform().LocalPosition();
        local.y -= _appliedBob;
        Transform().SetLocalPosition(local);
        _appliedBob = 0.0f;
    }
}

const AnimatorState* Animator::Find(const std::string& name) const
{
    // The first match wins when two states share a name. The result points into _states, so it is
    // not kept across frames.
    for (const auto& state : _states)
    {
        if (state.Name == name)
        {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Describe(nlohmann::ordered_json& state) const
{
    state["state"] = _current;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const auto& s : _states)
    {
        names.push_back(s.Name);
    }
    state["states"] = std::move(names);
}

} // namespace engine::ui
