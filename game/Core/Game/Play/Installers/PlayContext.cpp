#include "game/Core/Game/Play/Installers/PlayContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/UI/HUD/PlayHUDViewPresenter.h"
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupPresenter.h"
#include "game/Core/Signals/LevelStartSignal.h"
#include "game/Core/UI/UIManager.h"

#include <algorithm>
#include <vector>

namespace Core::Game::Play::Installers
{

void PlayContext::Inject(engine::signals::SignalBus& signalBus, Core::UI::UIManager& uiManager,
                         Location::LocationDataManager& locationDataManager,
                         Configs::LevelDataProvider& levelDataProvider)
{
    _signalBus = &signalBus;
    _uiManager = &uiManager;
    _locationDataManager = &locationDataManager;
    _levelDataProvider = &levelDataProvider;
}

engine::Task<> PlayContext::Setup()
{
    ApplyIngredientProducerDatas();
    // The UI manager sets each screen up before the await resumes, so the HUD listens to its
    // signals before the intro popup's delay starts.
    co_await _uiManager->CreateUIViewPresenter<UI::HUD::PlayHUDViewPresenter>();
    co_await _uiManager->CreateUIViewPresenter<UI::Popup::LevelIntroPopupPresenter>();
    _signalBus->TryFire(Signals::LevelStartSignal(_levelDataProvider->LevelIndex()));
}

void PlayContext::ApplyIngredientProducerDatas()
{
    using ECS::Behaviours::Views::IngredientProducerViewBehaviour;
    // Inactive views are not found and stay as they are.
    const std::vector<IngredientProducerViewBehaviour*> views =
        engine::Runtime::Current().Scenes().FindComponents<IngredientProducerViewBehaviour>();
    const Location::Data::ProducerList unlocked = _locationDataManager->GetUnlockedProducers();
    for (IngredientProducerViewBehaviour* view : views)
    {
        const auto producer = std::find_if(unlocked.begin(), unlocked.end(),
                                           [view](const auto& data) { return data->ID() == view->ID; });
        if (producer != unlocked.end())
        {
            // The live saved record: the view takes its preparing time from it.
            view->ApplyProducerData(*producer);
        }
        else
        {
            // A producer still locked, or an ID the location does not have: no such producer
            // in this level.
            view->GameObject().SetActive(false);
        }
    }
}

} // namespace Core::Game::Play::Installers
