#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

void IngredientProducerViewBehaviour::Inject(::Common::SoundManager& soundManager, GameContext& context)
{
    _soundManager = &soundManager;
    Initialize(context);
}

void IngredientProducerViewBehaviour::Initialize(GameContext& context) { EntityViewBehaviour::Initialize(context); }

void IngredientProducerViewBehaviour::ApplyProducerData(
    std::shared_ptr<Location::Data::IngredientProducerData> producerData)
{
    _producerData = std::move(producerData);
}

void IngredientProducerViewBehaviour::Awake() {}
void IngredientProducerViewBehaviour::OnDestroy() {}
void IngredientProducerViewBehaviour::ResetView() {}
void IngredientProducerViewBehaviour::OnPrepare() {}
engine::Routine IngredientProducerViewBehaviour::Prepare() { co_await engine::NextFrame{}; }
void IngredientProducerViewBehaviour::CompleteIngredient() {}
void IngredientProducerViewBehaviour::OnCollect() {}
void IngredientProducerViewBehaviour::OnCollectedIngredientRemoved(GameEntity&,
                                                                   const ::Play::ECS::CollectedIngredientComponent&)
{
}
void IngredientProducerViewBehaviour::ShowState(IngredientProducerState) {}
void IngredientProducerViewBehaviour::SetButtons(bool, bool) {}
void IngredientProducerViewBehaviour::SetFill(float) {}

void IngredientProducerViewBehaviour::RegisterType(engine::assets::TypeRegistrar<IngredientProducerViewBehaviour>& type)
{
    type.Field("ID", &IngredientProducerViewBehaviour::ID)
        .Field("_ingredientType", &IngredientProducerViewBehaviour::_ingredientType)
        .Field("_prepareTime", &IngredientProducerViewBehaviour::_prepareTime)
        .Field("_produceButton", &IngredientProducerViewBehaviour::_produceButton)
        .Field("_collectButton", &IngredientProducerViewBehaviour::_collectButton)
        .Field("_timerFill", &IngredientProducerViewBehaviour::_timerFill)
        .Field("_stateViewContainer", &IngredientProducerViewBehaviour::_stateViewContainer);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
