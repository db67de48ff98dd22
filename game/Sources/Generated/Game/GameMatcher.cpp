/*
 * Builds the matchers of the Game world, each passed through Named() so that it carries the
 * table's component names. One-component matchers are made on first read and kept in static
 * pointers, while the AllOf and AnyOf overloads build a new matcher on every call.
 */
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace
{

engine::ecs::Matcher Named(engine::ecs::Matcher matcher)
{
    // Only an address is handed over; the list is a function-local static, so it outlives the
    // call.
    matcher.SetComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

} // namespace

// For PlayECSIngredient this defines _matcherPlayECSIngredient and PlayECSIngredient(), which
// matches index 10. The null check takes no lock, so first reads must not overlap on two threads.
#define GAME_MATCHER_DEFINE(Index, Name, ...)                                                                \
    std::unique_ptr<const engine::ecs::Matcher> GameMatcher::_matcher##Name;                                 \
    const engine::ecs::Matcher& GameMatcher::Name()                                                          \
    {                                                                                                        \
        if (_matcher##Name == nullptr)                                                                       \
        {                                                                                                    \
            _matcher##Name =                                                                                 \
                std::make_unique<const engine::ecs::Matcher>(Named(engine::ecs::Matcher::AllOf({Index})));   \
        }                                                                                                    \
        return *_matcher##Name;                                                                              \
    }
GAME_COMPONENTS(GAME_MATCHER_DEFINE)
#undef GAME_MATCHER_DEFINE

engine::ecs::Matcher GameMatcher::AllOf(std::initializer_list<int> indices)
{
    return Named(engine::ecs::Matcher::AllOf(indices));
}

engine::ecs::Matcher GameMatcher::AllOf(std::initializer_list<engine::ecs::Matcher> matchers)
{
    // The combined matcher is named here, whether or not the given ones carry names.
    return Named(engine::ecs::Matcher::AllOf(matchers));
}

engine::ecs::Matcher GameMatcher::AnyOf(std::initializer_list<int> indices)
{
    return Named(engine::ecs::Matcher::AnyOf(indices));
}

engine::ecs::Matcher GameMatcher::AnyOf(std::initializer_list<engine::ecs::Matcher> matchers)
{
    return Named(engine::ecs::Matcher::AnyOf(matchers));
}
