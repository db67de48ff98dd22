/*
 * Runs a producer's cycle of empty, preparing and done, and offers each finished ingredient to the
 * level through its entity. Inject creates the entity before Awake wires the buttons. A produce
 * tap starts the Prepare routine, which ends in CompleteIngredient; a collect tap puts the offer
 * on the entity. The cycle restarts when the collected component is removed from that entity,
 * which leads to ResetView. _prepareTime decides whether a cycle begins at Empty or at Done.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"

#include <stdexcept>

namespace Core::Game::Play::ECS::Behaviours::Views
{

void IngredientProducerViewBehaviour::Inject(::Common::SoundManager& soundManager, GameContext& context)
{
    _soundManager = &soundManager;
    Initialize(context);
}

void IngredientProducerViewBehaviour::Initialize(GameContext& context)
{
    EntityViewBehaviour::Initialize(context);
    GameEntity& entity = *Entity();
    entity.AddPlayECSIngredientProducerView(this);
    // The listener follows the collected component, not the offer itself: an offer that goes away
    // without being collected leaves the view at Done, ready for another tap.
    _collectedListener = entity.OnPlayECSCollectedIngredientRemoved(
        this, &IngredientProducerViewBehaviour::OnCollectedIngredientRemoved);
}

void IngredientProducerViewBehaviour::ApplyProducerData(
    std::shared_ptr<Location::Data::IngredientProducerData> producerData)
{
    // Checked before anything is stored, so a refused call leaves the earlier record and time in
    // place.
    if (producerData == nullptr)
    {
        throw std::invalid_argument("the producer view '" + ID + "' was given no producer record");
    }
    _producerData = std::move(producerData);
    // This replaces the time loaded from the scene. The buttons and the state shown follow it at
    // the next ResetView.
    _prepareTime = _producerData->Instant() ? 0.0f : _producerData->CurrentProducingTiming();
}

void IngredientProducerViewBehaviour::Awake()
{
    // Runs before the check, so a view that woke without its services still shows its starting
    // look.
    ResetView();
    if (!WokeInjected(_soundManager != nullptr))
    {
        return;
    }
    _produceButton->OnClick.AddListener([this] {
        OnPrepare();
        _soundManager->PlayButtonPressSound();
    });
    // The sound comes after the action and does not depend on it, so it also plays when OnCollect
    // ignores the tap.
    _collectButton->OnClick.AddListener([this] {
        OnCollect();
        _soundManager->PlayButtonPressSound();
    });
}

void IngredientProducerViewBehaviour::OnDestroy()
{
    if (GameEntity* entity = Entity())
    {
        entity->RemoveComponentListener(_collectedListener);
    }
    EntityViewBehaviour::OnDestroy();
}

void IngredientProducerViewBehaviour::ResetView()
{
    // With a time of 2.5 the cycle starts at Empty with only the produce button; with 0 it starts
    // at Done with only the collect button, and no routine is needed.
    if (_prepareTime != 0.0f)
    {
        ShowState(IngredientProducerState::Empty);
        SetFill(0.0f);
        SetButtons(true, false);
    }
    else
    {
        ShowState(IngredientProducerState::Done);
        SetButtons(false, true);
    }
}

void IngredientProducerViewBehaviour::OnPrepare()
{
    StartRoutine(Prepare());
    // With the button hidden, no further tap starts a second routine beside the running one.
    // ResetView brings it back for the next cycle.
    _produceButton->GameObject().SetActive(false);
}

engine::Routine IngredientProducerViewBehaviour::Prepare()
{
    // A time of 0 or less skips the timer and completes at once.
    if (_prepareTime > 0.0f)
    {
        // The timer: the fill shows 0 in the frame of the tap and 1 in the frame it ends.
        ShowState(IngredientProducerState::Prepare);
        float timeLeft = _prepareTime;
        while (timeLeft > 0.0f)
        {
            // With a time of 2 and frames of 0.5 the fill goes 0, 0.25, 0.5, 0.75, and the line
            // after the loop sets 1.
            const float total = _prepareTime;
            SetFill((total - timeLeft) / total);
            timeLeft -= engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
        // Inside the loop some time is always left, so the fill there stays below 1; the full
        // value has to be set here.
        SetFill(1.0f);
    }
    CompleteIngredient();
}

void IngredientProducerViewBehaviour::CompleteIngredient()
{
    ShowState(IngredientProducerState::Done);
    SetButtons(false, true);
}

void IngredientProducerViewBehaviour::OnCollect()
{
    // The offer lives until the systems' next cleanup step and the world holds one per entity:
    // a second tap before then (two fingers in one frame) is ignored.
    GameEntity& entity = *Entity();
    if (entity.hasPlayECSIngredient())
    {
        return;
    }
    // Only the offer is made here. The view stays at Done until the level has taken the
    // ingredient.
    entity.AddPlayECSIngredient(_ingredientType);
}

void IngredientProducerViewBehaviour::OnCollectedIngredientRemoved(
    GameEntity& /*entity*/, const ::Play::ECS::CollectedIngredientComponent& /*component*/)
{
    ResetView();
}

void IngredientProducerViewBehaviour::ShowState(IngredientProducerState state)
{
    // The state view is picked by text, so the names from ToString must match those set up on the
    // container.
    _stateViewContainer->SetState(ToString(state));
}

void IngredientProducerViewBehaviour::SetButtons(bool produceShown, bool collectShown)
{
    _produceButton->GameObject().SetActive(produceShown);
    _collectButton->GameObject().SetActive(collectShown);
}

void IngredientProducerViewBehaviour::SetFill(float amount) { _timerFill->SetFillAmount(amount); }

void IngredientProducerViewBehaviour::Describe(nlohmann::ordered_json& state) const
{
    state["id"] = ID;
    // The container may be unset; the dump then leaves out the state but keeps the other entries.
    if (const Game::UI::Common::StateViewContainer* container = _stateViewContainer.Get())
    {
        state["state"] = container->State();
    }
    state["prepareTime"] = _prepareTime;
}

void IngredientProducerViewBehaviour::RegisterType(
    engine::assets::TypeRegistrar<IngredientProducerViewBehaviour>& type)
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
