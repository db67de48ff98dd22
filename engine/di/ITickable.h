#pragma once

namespace engine::di
{

// A life-cycle step of a bound service. The container calls Tick once per frame, in binding order, from the
// frame's tick phase. Only bindings that expose their interfaces (WithInterfaces, InterfacesOnly) take part.
class ITickable
{
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace engine::di
