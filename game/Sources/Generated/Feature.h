#pragma once

#include "engine/ecs/SystemGroup.h"

#include <string_view>

// The game's ordered group of systems. The name only documents the group; it is not kept.
class Feature : public engine::ecs::SystemGroup
{
public:
    Feature() = default;
    explicit Feature(std::string_view /*name*/) {}
};
