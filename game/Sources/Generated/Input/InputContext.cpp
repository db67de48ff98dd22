/*
 * Builds the Input world with a component count of 0 and a description that holds the world's name
 * and the two empty lists, in the same way as the Game world.
 */
#include "game/Sources/Generated/Input/InputContext.h"

#include "game/Sources/Generated/Input/InputComponentsLookup.h"

namespace
{

// Made once and shared by every Input world.
std::shared_ptr<const engine::ecs::ContextInfo> InputContextInfo()
{
    static const auto info = std::make_shared<const engine::ecs::ContextInfo>(engine::ecs::ContextInfo{
        "Input", InputComponentsLookup::componentNames(), InputComponentsLookup::componentTypes()});
    return info;
}

} // namespace

InputContext::InputContext() : ContextOf(InputComponentsLookup::TotalComponents, 0, InputContextInfo()) {}
