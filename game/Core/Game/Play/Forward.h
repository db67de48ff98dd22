#pragma once

// Declarations of the classes of game/Core/Game/Play/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Game::Play
{

class LevelOrdersManager;
class LevelStateHandler;

} // namespace Core::Game::Play

namespace Core::Game::Play::Configs
{

class LevelConfig;
class LevelDataProvider;
class OrderDataItem;

} // namespace Core::Game::Play::Configs

namespace Core::Game::Play::ECS::Behaviours::Common
{

class EntityViewBehaviour;
class IEntityView;

} // namespace Core::Game::Play::ECS::Behaviours::Common

namespace Core::Game::Play::ECS::Behaviours::Views
{

class GuestViewBehaviour;
class IngredientProducerViewBehaviour;
class IngredientsContainerViewBehaviour;
class TimerViewBehaviour;

} // namespace Core::Game::Play::ECS::Behaviours::Views

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

class StoreIngredientsIntoContainersSystem;

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems

namespace Core::Game::Play::Location
{

class LocationDataManager;

} // namespace Core::Game::Play::Location

namespace Core::Game::Play::Location::Data
{

class IngredientProducerData;
class LocationConfig;

} // namespace Core::Game::Play::Location::Data

namespace Core::Game::Play::Tutorial
{

class TutorialManager;
class TutorialSceneData;
class TutorialTagObjectFinder;

} // namespace Core::Game::Play::Tutorial

namespace Core::Game::Play::UI
{

class GuestSeat;
class IngredientViewSpawner;
class PlayUIRoot;

} // namespace Core::Game::Play::UI
