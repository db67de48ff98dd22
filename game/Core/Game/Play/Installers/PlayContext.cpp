#include "game/Core/Game/Play/Installers/PlayContext.h"

#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Signals/LevelStartSignal.h"
#include "game/Core/UI/UIManager.h"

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
    _signalBus->TryFire(Signals::LevelStartSignal(_levelDataProvider->LevelIndex()));
    co_return;
}

void PlayContext::ApplyIngredientProducerDatas()
{
    // The producer views join with the entity views.
}

} // namespace Core::Game::Play::Installers
