#include "game/Core/Game/Play/LevelStateHandler.h"

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupPresenter.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"


#include <array>

namespace Core::Game::Play
{

LevelStateHandler::LevelStateHandler(engine::signals::SignalBus& signalBus,
                                     Tutorial::TutorialManager& tutorialManager)
    : _signalBus(signalBus), _tutorialManager(tutorialManager)
{
}

void LevelStateHandler::Initialize()
{
    SignalsSubscribe();
}

void LevelStateHandler::Dispose()
{
    SignalsUnsubscribe();
}

void LevelStateHandler::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &LevelStateHandler::OnLevelFinished);
}

void LevelStateHandler::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe(this, &LevelStateHandler::OnLevelFinished);
}

void LevelStateHandler::StartLevel()
{
    using Tutorial::TutorialManager;
    // At most one level tutorial per level start; a tutorial that starts fires the true signal
    // itself when its last step is done.
    const std::array<const std::string*, 6> levelTutorials = {
        &TutorialManager::ASSEMBLING_COFFEE_INTRO, &TutorialManager::UNLOCK_PLANT_MILK,
        &TutorialManager::UNLOCK_CARAMEL_SYRUP,    &TutorialManager::UNLOCK_VANILLA_SYRUP,
        &TutorialManager::UNLOCK_CROISSANT,        &TutorialManager::UNLOCK_CAKE};
    for (const std::string* tutorialID : levelTutorials)
    {
        if (_tutorialManager.TryShowTutorial(*tutorialID))
        {
            return;
        }
    }
    _signalBus.TryFire(Signals::UpdateLevelSystemExecutionStateSignal(true));
}

void LevelStateHandler::OnLevelFinished(const Signals::LevelFinishSignal& signal)
{
    if (_levelFinished)
    {
        // The level's own services end a level once; an end announced again from elsewhere
        // would credit the level a second time through a second finish popup.
        engine::Log::Warning("LevelStateHandler: the level has already ended in this visit; a second "
                             "LevelFinishSignal opens no second finish popup");
        return;
    }
    _levelFinished = true;
    _resultWin = signal.IsWin;
    _signalBus.TryFire(Signals::ShowPopupSignal::Of<UI::Popup::LevelFinishPopupPresenter>());
}

} // namespace Core::Game::Play
