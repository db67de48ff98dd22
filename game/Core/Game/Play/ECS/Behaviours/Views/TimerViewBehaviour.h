#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Forward.h"
#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

// The level timer bar: it owns the entity that carries the level timer and shows the share of
// the level time left as the fill of its image.
class TimerViewBehaviour : public Common::EntityViewBehaviour,
                           public engine::di::Injectable<TimerViewBehaviour>
{
public:
    // The image whose fill shows the share of time left.
    engine::Handle<engine::ui::Image> TimerImage;

    // Run by the Play scene's context before the view wakes: makes the entity.
    void Inject(GameContext& context);
    // Creates the entity with a level timer holding 0.
    void Initialize(GameContext& context) override;
    // Keeps the full level time and follows the timer's value from now on: each value, the
    // current one first, sets the fill to value / maxTime. Every call adds one more follower.
    void InitTimer(float maxTime);

    [[nodiscard]] float MaxTimeAmount() const { return _maxTimeAmount; }

    static void RegisterType(engine::assets::TypeRegistrar<TimerViewBehaviour>& type);

private:
    float _maxTimeAmount = 0.0f;
};

} // namespace Core::Game::Play::ECS::Behaviours::Views
