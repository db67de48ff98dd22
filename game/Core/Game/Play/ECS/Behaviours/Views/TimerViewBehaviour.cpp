#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Core::Game::Play::ECS::Behaviours::Views
{

void TimerViewBehaviour::Inject(GameContext& context) { Initialize(context); }

void TimerViewBehaviour::Initialize(GameContext& context)
{
    EntityViewBehaviour::Initialize(context);
    Entity()->AddPlayECSLevelTimer(std::make_shared<engine::ReactiveProperty<float>>(0.0f), this);
}

void TimerViewBehaviour::InitTimer(float maxTime)
{
    _maxTimeAmount = maxTime;
    // The value outlives the view (its component goes back to the world's pool), so each
    // follower holds the view by handle and does nothing once the view is gone.
    engine::Handle<TimerViewBehaviour> self(this);
    Entity()->playECSLevelTimer().TimeLeft->Subscribe([self](const float& timeLeft) {
        TimerViewBehaviour* view = self.Get();
        if (view == nullptr)
        {
            return;
        }
        if (engine::ui::Image* image = view->TimerImage.Get())
        {
            image->SetFillAmount(timeLeft / view->_maxTimeAmount);
        }
    });
}

void TimerViewBehaviour::RegisterType(engine::assets::TypeRegistrar<TimerViewBehaviour>& type)
{
    type.Field("TimerImage", &TimerViewBehaviour::TimerImage);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
