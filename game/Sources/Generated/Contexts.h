#pragma once

#include "engine/ecs/IContexts.h"
#include "game/Sources/Generated/Game/GameContext.h"
#include "game/Sources/Generated/Input/InputContext.h"

#include <memory>
#include <vector>

// The process-wide holder of the two worlds. The first read of sharedInstance() makes it; the
// worlds then live, with their pools and groups, until the process ends.
class Contexts final : public engine::ecs::IContexts
{
public:
    // Makes game first, then input.
    Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    [[nodiscard]] static const std::shared_ptr<Contexts>& sharedInstance();
    static void SetSharedInstance(std::shared_ptr<Contexts> instance);

    // A new list on every read: game, then input.
    [[nodiscard]] std::vector<std::shared_ptr<engine::ecs::Context>> allContexts() const override;
    // Resets every world of allContexts(), in that order.
    void Reset();

    std::shared_ptr<GameContext> game;
    std::shared_ptr<InputContext> input;

private:
    static std::shared_ptr<Contexts> _sharedInstance;
};
