/*
 * Ties a view to the entity it creates in the given world, and lets derived views check on waking
 * that this has happened.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"

#include "engine/core/Log.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Common
{

engine::GameObject& EntityViewBehaviour::ViewObject() const { return GameObject(); }

void EntityViewBehaviour::Initialize(GameContext& context) { _entity = &context.CreateEntity(); }

bool EntityViewBehaviour::WokeInjected(bool servicesSet) const
{
    // Both are needed: the entity comes from Initialize, the services from the derived view's own
    // injection.
    if (_entity != nullptr && servicesSet)
    {
        return true;
    }
    engine::Log::Error(
        "the view '" + GameObject().Path() +
        "' woke without being injected and will not answer taps; it must sit under the Play scene's "
        "context");
    return false;
}

} // namespace Core::Game::Play::ECS::Behaviours::Common
