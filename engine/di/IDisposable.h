#pragma once

namespace engine::di
{

// A life-cycle step of a bound service. The container calls Dispose once, when its context ends (the scene
// ends, or the app quits for the project context), in binding order. Only bindings that expose their
// interfaces (WithInterfaces, InterfacesOnly) take part.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine::di
