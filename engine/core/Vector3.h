/*
 * A small value type of three floats whose operations return new vectors, apart from +=. Transform
 * relies on Scaled and Divided to convert between local and world space.
 */
#pragma once

#include <cmath>

namespace engine
{

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // An omitted z is 0, not 1, so a scale written as (2, 2) flattens z.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    // Exact comparison of each component, without tolerance.
    constexpr bool operator==(const Vector3&) const = default;

    // Component-wise product and quotient, used to move between a parent's and a child's space.
    [[nodiscard]] constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    // A zero divisor gives 0 instead of infinity: (6, 4, 5) divided by (2, 0, 1) is (3, 0, 5).
    // Scaled therefore cannot restore that axis.
    [[nodiscard]] Vector3 Divided(Vector3 o) const
    {
        return {o.x != 0.0f ? x / o.x : 0.0f, o.y != 0.0f ? y / o.y : 0.0f, o.z != 0.0f ? z / o.z : 0.0f};
    }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

} // namespace engine
