#pragma once

#include "engine/core/Component.h"

namespace Core::Game
{

// Reports, in the driver's dump of the object tree, what a long session must keep level: the
// entities of the level's worlds, the live presenters and the signal subscriptions. It sits on
// the project context's object, which lives as long as the app. (The memory in use is read
// from outside the process, so that the dump stays the same from run to run.)
class SessionCounts final : public engine::Component
{
public:
    void Describe(nlohmann::ordered_json& state) const override;
};

} // namespace Core::Game
