#pragma once

namespace engine
{

// Rotations are not used by the 2D UI; the type exists so that instantiation "at a position
// and rotation" can be expressed. Only the identity is meaningful today.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace engine
