/*
 * Builds the Game world from the component table: the component count, and a description that
 * pairs the world's name with the component names and classes.
 */
#include "game/Sources/Generated/Game/GameContext.h"

namespace
{

// Made once and shared by every Game world.
std::shared_ptr<const engine::ecs::ContextInfo> GameContextInfo()
{
    static const auto info = std::make_shared<const engine::ecs::ContextInfo>(engine::ecs::ContextInfo{
        "Game", GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes()});
    return info;
}

} // namespace

GameContext::GameContext() : ContextOf(GameComponentsLookup::TotalComponents, 0, GameContextInfo()) {}
