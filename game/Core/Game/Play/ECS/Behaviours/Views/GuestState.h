#pragma once

namespace Core::Game::Play::ECS::Behaviours::Views
{

// The look of a guest's view along its road.
enum class GuestState
{
    WalkIn = 0,
    Ordered = 1,
    WalkOut = 2,
};

} // namespace Core::Game::Play::ECS::Behaviours::Views
