#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

void GuestViewBehaviour::Initialize(GameContext& context) { EntityViewBehaviour::Initialize(context); }

void GuestViewBehaviour::DestroyView() {}

void GuestViewBehaviour::OnDestroy() { EntityViewBehaviour::OnDestroy(); }

void GuestViewBehaviour::OnMoving(GameEntity&, const ::Play::ECS::HorizontalMovingComponent&) {}
void GuestViewBehaviour::OnOrdered(GameEntity&, const ::Play::ECS::OrderedGuestComponent&) {}
void GuestViewBehaviour::SetState(GuestState state) { _state = state; }
void GuestViewBehaviour::SpawnOrder() {}
void GuestViewBehaviour::SetWalkInAnimation() {}
void GuestViewBehaviour::SetWaitingAnimation() {}
void GuestViewBehaviour::SetWalkOutAnimation() {}
void GuestViewBehaviour::PlayRandomAnimation(const std::vector<std::string>&) {}

void GuestViewBehaviour::RegisterType(engine::assets::TypeRegistrar<GuestViewBehaviour>& type)
{
    type.Field("_animationNamesWalkIn", &GuestViewBehaviour::_animationNamesWalkIn)
        .Field("_animationNamesWaiting", &GuestViewBehaviour::_animationNamesWaiting)
        .Field("_animationNamesWalkOut", &GuestViewBehaviour::_animationNamesWalkOut)
        .Field("_canvas", &GuestViewBehaviour::_canvas)
        .Field("_animator", &GuestViewBehaviour::_animator)
        .Field("_characterTransform", &GuestViewBehaviour::_characterTransform)
        .Field("_speechBubble", &GuestViewBehaviour::_speechBubble)
        .Field("_movingSpeed", &GuestViewBehaviour::_movingSpeed)
        .Field("_ingrevientsViewRoot", &GuestViewBehaviour::_ingrevientsViewRoot);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
