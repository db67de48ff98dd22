#pragma once

#include "engine/core/Forward.h"

#include <string>

namespace engine::driver
{

// Finds objects the way the script driver names them: by the trailing segments of their path
// of object names ("StartButton", "Menu/StartButton"). The first active match in scene order
// (active scene, then the objects kept across scenes; depth first) wins.
class ObjectFinder
{
public:
    [[nodiscard]] static GameObject* FindActive(const std::string& path);
    [[nodiscard]] static bool PathEndsWith(const GameObject& object, const std::string& path);
};

} // namespace engine::driver
