#pragma once

#include "engine/ecs/IContexts.h"
#include "game/Sources/Generated/Game/GameContext.h"
#include "game/Sources/Generated/Input/InputContext.h"

#include <memory>
#include <vector>

// The holder of the two worlds for the whole run. The first read of sharedInstance() makes it;
// the worlds then live, with their pools, groups and creation counters, until the runtime ends,
// so every Play scene of a run gets the same worlds and a new runtime starts with new ones.
// (With no runtime running, one instance serves all code outside a run.)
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
    // Destroys, with a warning, the entities that a Play scene which did not end (its building
    // failed before its services could be disposed) left in the worlds, so that the next Play
    // scene starts without them. The creation counters go on.
    void DestroyEntitiesLeftBehind();

    std::shared_ptr<GameContext> game;
    std::shared_ptr<InputContext> input;

private:
    static std::shared_ptr<Contexts>& Slot();
};
