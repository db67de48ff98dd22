#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine::driver
{

// The object tree of the loaded scenes as JSON: for every object its path, whether it is
// active (its own flag and in the hierarchy), its position, and each component's type with
// the visible state the component describes.
class SceneDump
{
public:
    [[nodiscard]] static nlohmann::ordered_json Capture();
    // Writes the dump to path; answers an error text, empty on success.
    [[nodiscard]] static std::string Write(const std::string& path);
};

} // namespace engine::driver
