#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

namespace engine
{

Component::~Component() = default;

engine::Transform& Component::Transform() const { return _gameObject->Transform(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
    {
        return;
    }
    _enabled = enabled;
    MarkTreeChanged();
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { Runtime::Current().StopRoutine(routine); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutines(*this); }

std::string Component::TypeName() const { return engine::TypeName(typeid(*this)); }

void Component::Describe(nlohmann::ordered_json& /*state*/) const {}

void Component::RequestDestroy()
{
    MarkTreeChanged();
    Runtime::Current().RequestDestroy(*this);
}

void Component::MarkTreeChanged() const
{
    if (_gameObject != nullptr)
    {
        _gameObject->MarkTreeChanged();
    }
}

void Component::MarkDrawChanged() const
{
    if (_gameObject != nullptr)
    {
        _gameObject->MarkDrawChanged(false);
    }
}

void Component::Refresh()
{
    if (_finalized || _gameObject == nullptr)
    {
        return;
    }
    Runtime& runtime = Runtime::Current();
    if (!_gameObject->ActiveInHierarchy())
    {
        if (_live)
        {
            _live = false;
            runtime._walkStale = runtime._walkStale || _walked;
            runtime.StopRoutines(*this);
            OnDisable();
        }
        return;
    }
    if (!_awoken)
    {
        if (runtime._constructionDepth > 0)
        {
            if (!_queuedToWake)
            {
                _queuedToWake = true;
                runtime._waitingToWake.push_back(this);
            }
            return;
        }
        runtime.Wake(*this);
        if (_finalized)
        {
            return;
        }
    }
    const bool shouldLive = _enabled && _gameObject->ActiveInHierarchy();
    if (shouldLive && !_live)
    {
        _live = true;
        runtime.Enlist(*this);
        OnEnable();
    }
    else if (!shouldLive && _live)
    {
        _live = false;
        runtime._walkStale = runtime._walkStale || _walked;
        runtime.StopRoutines(*this);
        OnDisable();
    }
}

} // namespace engine
