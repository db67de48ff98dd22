#pragma once

#include "engine/ecs/Matcher.h"
#include "game/Sources/Generated/Game/GameComponentsLookup.h"

#include <initializer_list>
#include <memory>

// The matchers of the Game world: one cached one-component matcher per component (the same object
// on every read), and the four matcher constructors.
class GameMatcher
{
public:
#define GAME_MATCHER_READ(Index, Name, ...) [[nodiscard]] static const engine::ecs::Matcher& Name();
    GAME_COMPONENTS(GAME_MATCHER_READ)
#undef GAME_MATCHER_READ

    [[nodiscard]] static engine::ecs::Matcher AllOf(std::initializer_list<int> indices);
    [[nodiscard]] static engine::ecs::Matcher AllOf(std::initializer_list<engine::ecs::Matcher> matchers);
    [[nodiscard]] static engine::ecs::Matcher AnyOf(std::initializer_list<int> indices);
    [[nodiscard]] static engine::ecs::Matcher AnyOf(std::initializer_list<engine::ecs::Matcher> matchers);

private:
#define GAME_MATCHER_FIELD(Index, Name, ...)                                                                 \
    static std::unique_ptr<const engine::ecs::Matcher> _matcher##Name;
    GAME_COMPONENTS(GAME_MATCHER_FIELD)
#undef GAME_MATCHER_FIELD
};
