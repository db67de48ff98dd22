/*
 * Gives a guest its entity and takes its view through three looks as components are added to that
 * entity. Initialize must run first, since the handlers work on the entity it creates. A walk or
 * order event reaches OnMoving or OnOrdered; both go through SetState, which handles the bubble,
 * requests the order's icons and plays a random animation from the list of that look. OnDestroy
 * takes the two listeners back.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <stdexcept>

namespace Core::Game::Play::ECS::Behaviours::Views
{

namespace
{

// A leaving guest is drawn above the seated ones.
constexpr int WALK_OUT_SORTING_ORDER = 6;

} // namespace

void GuestViewBehaviour::Initialize(GameContext& context)
{
    // Must come first: it creates the entity that is dereferenced on the next line.
    EntityViewBehaviour::Initialize(context);
    GameEntity& entity = *Entity();
    entity.AddPlayECSGuestView(this, nullptr);
    entity.AddPlayECSGuestOrder(nullptr);
    entity.AddPlayECSHorizontalMovable(&Transform(), _movingSpeed);
    // The three components above were added before these listeners, so they reach neither.
    _movingListener = entity.OnPlayECSHorizontalMovingAdded(this, &GuestViewBehaviour::OnMoving);
    _orderedListener = entity.OnPlayECSOrderedGuestAdded(this, &GuestViewBehaviour::OnOrdered);
    if (engine::GameObject* bubble = _speechBubble.Get())
    {
        bubble->SetActive(false);
    }
}

void GuestViewBehaviour::DestroyView() { engine::Object::Destroy(&GameObject()); }

void GuestViewBehaviour::OnDestroy()
{
    // The entity object belongs to the world and outlives the view; when the entity was
    // destroyed first, it has dropped these listeners already and removing them does nothing.
    if (GameEntity* entity = Entity())
    {
        entity->RemoveComponentListener(_movingListener);
        entity->RemoveComponentListener(_orderedListener);
    }
    EntityViewBehaviour::OnDestroy();
}

void GuestViewBehaviour::OnMoving(GameEntity& /*entity*/,
                                  const ::Play::ECS::HorizontalMovingComponent& component)
{
    // A direction of 1 or more walks in; 0 and negative values walk out, so -1 gives WalkOut.
    SetState(component.Direction < 1 ? GuestState::WalkOut : GuestState::WalkIn);
}

void GuestViewBehaviour::OnOrdered(GameEntity& /*entity*/,
                                   const ::Play::ECS::OrderedGuestComponent& /*component*/)
{
    SetState(GuestState::Ordered);
}

void GuestViewBehaviour::SetState(GuestState state)
{
    // The bubble is checked in each case, so a template may leave it out. The animator is needed
    // for every look, the character transform and the canvas for WalkOut.
    switch (state)
    {
    case GuestState::WalkIn:
        SetWalkInAnimation();
        break;
    case GuestState::Ordered:
        // Icons are requested only in this case, so each registered order adds one request.
        SpawnOrder();
        if (engine::GameObject* bubble = _speechBubble.Get())
        {
            bubble->SetActive(true);
        }
        SetWaitingAnimation();
        break;
    case GuestState::WalkOut:
        if (engine::GameObject* bubble = _speechBubble.Get())
        {
            bubble->SetActive(false);
        }
        SetWalkOutAnimation();
        // A scale of -1 on x mirrors the character so that it faces the other way. No other look
        // sets this or the sorting order back.
        _characterTransform->SetLocalScale({-1.0f, 1.0f, 1.0f});
        _canvas->SetSortingOrder(WALK_OUT_SORTING_ORDER);
        break;
    default:
        throw engine::ArgumentOutOfRangeError("state", std::to_string(static_cast<int>(state)));
    }
    // Stored last: when a step above throws, for example over an empty animation list, State()
    // still gives the previous look.
    _state = state;
}

void GuestViewBehaviour::SpawnOrder()
{
    // The order is read back from the entity, so this may run only once the ordered component is
    // on it, as it is inside OnOrdered.
    GameEntity& entity = *Entity();
    // The request carries the order's own list, so its icons follow the order one for one.
    const auto& order = entity.playECSOrderedGuest().Order;
    entity.AddPlayECSSpawnIngredientViews(order->Ingredients, _ingrevientsViewRoot);
}

void GuestViewBehaviour::SetWalkInAnimation() { PlayRandomAnimation(_animationNamesWalkIn); }

void GuestViewBehaviour::SetWaitingAnimation() { PlayRandomAnimation(_animationNamesWaiting); }

void GuestViewBehaviour::SetWalkOutAnimation() { PlayRandomAnimation(_animationNamesWalkOut); }

void GuestViewBehaviour::PlayRandomAnimation(const std::vector<std::string>& names)
{
    const int index = engine::Random::Range(0, static_cast<int>(names.size()));
    // An empty list has size 0, so even index 0 is caught here instead of reading past the end.
    // With three names the indices 0 to 2 pass.
    if (index >= static_cast<int>(names.size()))
    {
        throw std::logic_error(
            "the guest view '" + GameObject().Path() +
            "' has an empty animation name list; every list of a guest template needs a name");
    }
    _animator->Play(names[static_cast<std::size_t>(index)]);
}

void GuestViewBehaviour::Describe(nlohmann::ordered_json& state) const
{
    // Indexed by the enum's numbers, so the names must keep the order of GuestState: Ordered is 1
    // and picks the second entry. A new state needs an entry here as well as a case in SetState.
    static const char* LOOKS[] = {"WalkIn", "Ordered", "WalkOut"};
    state["state"] = LOOKS[static_cast<int>(_state)];
}

void GuestViewBehaviour::RegisterType(engine::assets::TypeRegistrar<GuestViewBehaviour>& type)
{
    // Only _movingSpeed carries a value check; Initialize hands it to the entity's movement
    // component.
    type.Field("_animationNamesWalkIn", &GuestViewBehaviour::_animationNamesWalkIn)
        .Field("_animationNamesWaiting", &GuestViewBehaviour::_animationNamesWaiting)
        .Field("_animationNamesWalkOut", &GuestViewBehaviour::_animationNamesWalkOut)
        .Field("_canvas", &GuestViewBehaviour::_canvas)
        .Field("_animator", &GuestViewBehaviour::_animator)
        .Field("_characterTransform", &GuestViewBehaviour::_characterTransform)
        .Field("_speechBubble", &GuestViewBehaviour::_speechBubble)
        .Field("_movingSpeed", &GuestViewBehaviour::_movingSpeed, &engine::assets::MustBePositive)
        .Field("_ingrevientsViewRoot", &GuestViewBehaviour::_ingrevientsViewRoot);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
