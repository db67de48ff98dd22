#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/IComponent.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/Core/Game/Play/ECS/Components/Forward.h"

#include <memory>

namespace Play::ECS
{

// The level timer: the observed seconds left, and the timer's view.
class LevelTimerComponent : public engine::ecs::IComponent
{
public:
    std::shared_ptr<engine::ReactiveProperty<float>> TimeLeft;
    engine::Handle<Core::Game::Play::ECS::Behaviours::Views::TimerViewBehaviour> View;
};

} // namespace Play::ECS
