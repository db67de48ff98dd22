#pragma once

// Declarations of the driver's types that other modules name by reference or pointer (the
// window runs the driver's steps without knowing how they are read).

#include <functional>
#include <string>

namespace engine::driver
{

struct Options;
struct ScriptStep;
class ScriptSession;

// Writes a picture of what the screen shows to the path; answers an error text, empty on success.
using Screenshotter = std::function<std::string(const std::string& path)>;

} // namespace engine::driver
