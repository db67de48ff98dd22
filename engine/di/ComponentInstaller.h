#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace engine::di
{

// An installer placed in a scene (or on the project context's object), with authored fields
// such as references to the scene's objects. Its context lists it with AddInstaller.
class ComponentInstaller : public engine::Component, public Installer
{
};

} // namespace engine::di
