#pragma once

#include "engine/core/Component.h"

namespace Core::Game
{

// Reports, in the driver's dump of the object tree, what a long session must keep level: the
// entities of the level's worlds, the live presenters, the signal subscriptions and the memory
// in use. It sits on the project context's object, which lives as long as the app.
class SessionCounts final : public engine::Component
{
public:
    void Describe(nlohmann::ordered_json& state) const override;
};

} // namespace Core::Game
