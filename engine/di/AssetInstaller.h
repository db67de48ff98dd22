#pragma once

#include "engine/di/Installer.h"

namespace engine::di
{

// An installer that is a configuration asset: its authored fields (usually other configuration
// assets) are loaded by address, and its InstallBindings binds them as instances.
class AssetInstaller : public Installer
{
};

} // namespace engine::di
