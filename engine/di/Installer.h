#pragma once

#include "engine/di/Forward.h"

namespace engine::di
{

// Makes bindings in a context's container. Its context runs it once, when the context starts.
class Installer
{
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine::di
