#pragma once

#include "engine/ecs/Matcher.h"

#include <initializer_list>

// The matcher constructors of the Input world; it has no cached matchers.
class InputMatcher
{
public:
    [[nodiscard]] static engine::ecs::Matcher AllOf(std::initializer_list<int> indices);
    [[nodiscard]] static engine::ecs::Matcher AllOf(std::initializer_list<engine::ecs::Matcher> matchers);
    [[nodiscard]] static engine::ecs::Matcher AnyOf(std::initializer_list<int> indices);
    [[nodiscard]] static engine::ecs::Matcher AnyOf(std::initializer_list<engine::ecs::Matcher> matchers);
};
