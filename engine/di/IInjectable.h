#pragma once

#include "engine/di/Forward.h"

namespace engine::di
{

// An object whose dependencies the container hands to its Inject methods. Derive from
// Injectable<Self> rather than from this interface: it finds Self::Inject for you.
class IInjectable
{
public:
    virtual ~IInjectable() = default;
    // Resolves the parameters of every Inject method of the object's class chain and calls them,
    // base classes first.
    virtual void InjectDependencies(Container& container) = 0;
};

} // namespace engine::di
