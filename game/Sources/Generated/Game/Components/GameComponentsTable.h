#pragma once

#include "game/Core/Game/Play/ECS/Components/Common/EntityViewComponent.h"
#include "game/Core/Game/Play/ECS/Components/Common/HorizontalMovableComponent.h"
#include "game/Core/Game/Play/ECS/Components/Common/HorizontalMovingComponent.h"
#include "game/Core/Game/Play/ECS/Components/Common/LevelTimerComponent.h"
#include "game/Core/Game/Play/ECS/Components/Common/StartHorizontalMovementComponent.h"
#include "game/Core/Game/Play/ECS/Components/Dishes/AssembledDishComponent.h"
#include "game/Core/Game/Play/ECS/Components/Dishes/CollectedDishComponent.h"
#include "game/Core/Game/Play/ECS/Components/Guests/ArrivedGuestComponent.h"
#include "game/Core/Game/Play/ECS/Components/Guests/GuestOrderComponent.h"
#include "game/Core/Game/Play/ECS/Components/Guests/GuestViewComponent.h"
#include "game/Core/Game/Play/ECS/Components/Guests/OrderedGuestComponent.h"
#include "game/Core/Game/Play/ECS/Components/Guests/ServedGuestComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/ClearedContainerComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/CollectedIngredientComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/IngredientComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/IngredientContainerViewComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/IngredientProducerViewComponent.h"
#include "game/Core/Game/Play/ECS/Components/Ingredients/SpawnIngredientViewsComponent.h"

// The component table of the Game world, the one source of the component indices, names,
// classes, entity accessors and cached matchers. A component's index is its position in the
// ordinal order of the generated names, which is the class's namespace without dots followed by
// the class name without "Component". Each row: (index, generated name, read accessor name,
// component class, (fields in order)).
#define GAME_COMPONENTS(X)                                                                                   \
    X(0, PlayECSArrivedGuest, playECSArrivedGuest, ::Play::ECS::ArrivedGuestComponent, (View))               \
    X(1, PlayECSClearedContainer, playECSClearedContainer, ::Play::ECS::ClearedContainerComponent,           \
      (Container))                                                                                           \
    X(2, PlayECSCollectedIngredient, playECSCollectedIngredient, ::Play::ECS::CollectedIngredientComponent,  \
      (IngredientType))                                                                                      \
    X(3, PlayECSDishesAssembledDish, playECSDishesAssembledDish,                                             \
      ::Play::ECS::Dishes::AssembledDishComponent, (OrderDataItem))                                          \
    X(4, PlayECSDishesCollectedDish, playECSDishesCollectedDish,                                             \
      ::Play::ECS::Dishes::CollectedDishComponent, (OrderDataItem))                                          \
    X(5, PlayECSEntityView, playECSEntityView, ::Play::ECS::EntityViewComponent, (View))                     \
    X(6, PlayECSGuestOrder, playECSGuestOrder, ::Play::ECS::GuestOrderComponent, (Order))                    \
    X(7, PlayECSGuestView, playECSGuestView, ::Play::ECS::GuestViewComponent, (View, Seat))                  \
    X(8, PlayECSHorizontalMovable, playECSHorizontalMovable, ::Play::ECS::HorizontalMovableComponent,        \
      (Transform, Speed))                                                                                    \
    X(9, PlayECSHorizontalMoving, playECSHorizontalMoving, ::Play::ECS::HorizontalMovingComponent,           \
      (Direction, MovingTimeLeft, Callback))                                                                 \
    X(10, PlayECSIngredient, playECSIngredient, ::Play::ECS::IngredientComponent, (IngredientType))          \
    X(11, PlayECSIngredientContainerView, playECSIngredientContainerView,                                    \
      ::Play::ECS::IngredientContainerViewComponent, (View, Ingredients))                                    \
    X(12, PlayECSIngredientProducerView, playECSIngredientProducerView,                                      \
      ::Play::ECS::IngredientProducerViewComponent, (View))                                                  \
    X(13, PlayECSLevelTimer, playECSLevelTimer, ::Play::ECS::LevelTimerComponent, (TimeLeft, View))          \
    X(14, PlayECSOrderedGuest, playECSOrderedGuest, ::Play::ECS::OrderedGuestComponent, (Order))             \
    X(15, PlayECSServedGuest, playECSServedGuest, ::Play::ECS::ServedGuestComponent, (GuestEntity))          \
    X(16, PlayECSSpawnIngredientViews, playECSSpawnIngredientViews,                                          \
      ::Play::ECS::SpawnIngredientViewsComponent, (Ingredients, Root))                                       \
    X(17, PlayECSStartHorizontalMovement, playECSStartHorizontalMovement,                                    \
      ::Play::ECS::StartHorizontalMovementComponent, (TargetX, Callback))
