#pragma once

#include "engine/ecs/Entity.h"

// The entity of the Input world; it has no accessors since the world has no components.
class InputEntity : public engine::ecs::Entity
{
};
