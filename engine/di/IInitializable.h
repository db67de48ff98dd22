#pragma once

namespace engine::di
{

// A life-cycle step of a bound service. The container calls Initialize once, after its context has installed
// every binding and injected its objects, in binding order. Only bindings that expose their interfaces
// (WithInterfaces, InterfacesOnly) take part.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine::di
