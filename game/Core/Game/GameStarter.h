#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "game/Core/Context/ContextManager.h"

namespace Core::Game
{

// The entry component of the app's first scene: sets the frame rate and starts the first
// switch of scene context.
class GameStarter final : public engine::Component, public engine::di::Injectable<GameStarter>
{
public:
    void Inject(Context::ContextManager& contextManager);

    [[nodiscard]] Context::ContextManager* ContextManager() const { return _contextManager; }

    static constexpr int TARGET_FRAME_RATE = 60;

protected:
    void Start() override;

private:
    Context::ContextManager* _contextManager = nullptr;
};

} // namespace Core::Game
