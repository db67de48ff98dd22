#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/di/Injectable.h"
#include "engine/ecs/EntityEvents.h"
#include "engine/ui/Forward.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerState.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Game/UI/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <memory>
#include <string>

namespace Play::ECS
{
class CollectedIngredientComponent;
}

namespace Core::Game::Play::ECS::Behaviours::Views
{

// A producer placed in the Play scene: the produce button prepares its ingredient while a fill
// grows, the collect button offers the ready ingredient to the level (a one-frame
// PlayECSIngredient on its entity), and when the offer is taken it starts over. With a preparing
// time of 0 it is instant: its ingredient is ready again as soon as the previous one is taken.
class IngredientProducerViewBehaviour : public Common::EntityViewBehaviour,
                                        public engine::di::Injectable<IngredientProducerViewBehaviour>
{
public:
    // The producer ID of the location that this view stands for.
    std::string ID;

    // Run by the Play scene's context before the view wakes: keeps the sound manager and makes
    // the entity.
    void Inject(::Common::SoundManager& soundManager, GameContext& context);
    // Creates the entity, marks it as a producer's and listens to the taking of its offers.
    void Initialize(GameContext& context) override;
    // Keeps the saved producer and takes its preparing time: 0 for an instant producer, else the
    // time of its current upgrade level. The state shown does not change.
    void ApplyProducerData(std::shared_ptr<Location::Data::IngredientProducerData> producerData);

    [[nodiscard]] Configs::IngredientType IngredientType() const { return _ingredientType; }
    [[nodiscard]] float PrepareTime() const { return _prepareTime; }
    [[nodiscard]] const std::shared_ptr<Location::Data::IngredientProducerData>& ProducerData() const
    {
        return _producerData;
    }

    // The dump shows the producer's ID, its state and its preparing time.
    void Describe(nlohmann::ordered_json& state) const override;

    static void RegisterType(engine::assets::TypeRegistrar<IngredientProducerViewBehaviour>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetView();
    void OnPrepare();
    engine::Routine Prepare();
    void CompleteIngredient();
    void OnCollect();
    void OnCollectedIngredientRemoved(GameEntity& entity,
                                      const ::Play::ECS::CollectedIngredientComponent& component);
    void ShowState(IngredientProducerState state);
    void SetButtons(bool produceShown, bool collectShown);
    void SetFill(float amount);

    Configs::IngredientType _ingredientType = Configs::IngredientType::Cup;
    float _prepareTime = 0.0f;
    engine::Handle<engine::ui::Button> _produceButton;
    engine::Handle<engine::ui::Button> _collectButton;
    engine::Handle<engine::ui::Image> _timerFill;
    engine::Handle<Game::UI::Common::StateViewContainer> _stateViewContainer;
    std::shared_ptr<Location::Data::IngredientProducerData> _producerData;
    ::Common::SoundManager* _soundManager = nullptr;

    engine::ecs::ComponentListener _collectedListener;
};

} // namespace Core::Game::Play::ECS::Behaviours::Views
