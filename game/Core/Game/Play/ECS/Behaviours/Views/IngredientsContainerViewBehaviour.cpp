#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientsContainerViewBehaviour.h"

#include "engine/ui/Button.h"
#include "game/Common/SoundManager.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

void IngredientsContainerViewBehaviour::Inject(::Common::SoundManager& soundManager, GameContext& context)
{
    _soundManager = &soundManager;
    Initialize(context);
}

void IngredientsContainerViewBehaviour::Initialize(GameContext& context) { EntityViewBehaviour::Initialize(context); }

const std::shared_ptr<IngredientsContainerViewBehaviour::IngredientList>&
IngredientsContainerViewBehaviour::_ingredients() const
{
    return Entity()->playECSIngredientContainerView().Ingredients;
}

void IngredientsContainerViewBehaviour::Awake() {}
void IngredientsContainerViewBehaviour::Update() {}
void IngredientsContainerViewBehaviour::OnDestroy() {}
void IngredientsContainerViewBehaviour::WatchCount() {}
void IngredientsContainerViewBehaviour::OnIngredientsChanged() {}
void IngredientsContainerViewBehaviour::SpawnIngredient(Configs::IngredientType) {}
void IngredientsContainerViewBehaviour::OnCollect() {}
void IngredientsContainerViewBehaviour::OnPointerClicked(const engine::ui::PointerEventData&) {}
void IngredientsContainerViewBehaviour::OnReset() {}

void IngredientsContainerViewBehaviour::RegisterType(
    engine::assets::TypeRegistrar<IngredientsContainerViewBehaviour>& type)
{
    type.Field("_collectButton", &IngredientsContainerViewBehaviour::_collectButton)
        .Field("_ingrevientsViewRoot", &IngredientsContainerViewBehaviour::_ingrevientsViewRoot);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
