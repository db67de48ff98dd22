#pragma once

#include <string>

namespace Core::Game
{

// A scene of a scene context (Play, Home) that the driver starts directly (--scene) is loaded
// without a switch, so nothing would set it up. Watch makes up for that: once the scene is
// built and its own context has started, the scene's context is made, injected and set up by
// ContextManager as a switch would do it, one frame after the scene was built.
class DirectSceneStart
{
public:
    // Answers whether address is the scene of a context; only then is the scene watched for.
    // The project context must run already.
    static bool Watch(const std::string& address);
};

} // namespace Core::Game
