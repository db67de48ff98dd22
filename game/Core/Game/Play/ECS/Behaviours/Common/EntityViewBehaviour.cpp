#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"

#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Common
{

engine::GameObject& EntityViewBehaviour::ViewObject() const { return GameObject(); }

void EntityViewBehaviour::Initialize(GameContext& context) { _entity = &context.CreateEntity(); }

} // namespace Core::Game::Play::ECS::Behaviours::Common
