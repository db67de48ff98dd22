/*
 * Forwards the Input world's matcher constructors straight to the engine's; unlike the Game
 * world's, the results get no component names, since the world has none to give.
 */
#include "game/Sources/Generated/Input/InputMatcher.h"

engine::ecs::Matcher InputMatcher::AllOf(std::initializer_list<int> indices)
{
    return engine::ecs::Matcher::AllOf(indices);
}

engine::ecs::Matcher InputMatcher::AllOf(std::initializer_list<engine::ecs::Matcher> matchers)
{
    return engine::ecs::Matcher::AllOf(matchers);
}

engine::ecs::Matcher InputMatcher::AnyOf(std::initializer_list<int> indices)
{
    return engine::ecs::Matcher::AnyOf(indices);
}

engine::ecs::Matcher InputMatcher::AnyOf(std::initializer_list<engine::ecs::Matcher> matchers)
{
    return engine::ecs::Matcher::AnyOf(matchers);
}
