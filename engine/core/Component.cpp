#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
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
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { Runtime::Current().StopRoutine(routine); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutines(*this); }

std::string Component::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Show the class name without its namespaces.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::Describe(nlohmann::ordered_json& /*state*/) const {}

void Component::RequestDestroy() { Runtime::Current().RequestDestroy(*this); }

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
        OnEnable();
    }
    else if (!shouldLive && _live)
    {
        _live = false;
        runtime.StopRoutines(*this);
        OnDisable();
    }
}

} // namespace engine
