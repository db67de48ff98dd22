#pragma once

#include "game/Core/Game/Play/Configs/IngredientType.h"

// The types that the component fields name and that other modules define. The components only
// hold references to such objects, so these declarations are all they need.

namespace engine
{
class Transform;
} // namespace engine

namespace Core::Game::Play::Configs
{
class OrderDataItem;
} // namespace Core::Game::Play::Configs

namespace Core::Game::Play::ECS::Behaviours::Common
{
class IEntityView;
class EntityViewBehaviour;
} // namespace Core::Game::Play::ECS::Behaviours::Common

namespace Core::Game::Play::ECS::Behaviours::Views
{
class GuestViewBehaviour;
class IngredientProducerViewBehaviour;
class IngredientsContainerViewBehaviour;
class TimerViewBehaviour;
} // namespace Core::Game::Play::ECS::Behaviours::Views

namespace Core::Game::Play::UI
{
class GuestSeat;
class IngredientViewSpawner;
class PlayUIRoot;
} // namespace Core::Game::Play::UI

class GameEntity;
