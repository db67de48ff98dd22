#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"

#include "engine/ui/Image.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

void TimerViewBehaviour::Inject(GameContext& context) { Initialize(context); }

void TimerViewBehaviour::Initialize(GameContext& context) { EntityViewBehaviour::Initialize(context); }

void TimerViewBehaviour::InitTimer(float maxTime) { _maxTimeAmount = maxTime; }

void TimerViewBehaviour::RegisterType(engine::assets::TypeRegistrar<TimerViewBehaviour>& type)
{
    type.Field("TimerImage", &TimerViewBehaviour::TimerImage);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
