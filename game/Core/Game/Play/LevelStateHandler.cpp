#include "game/Core/Game/Play/LevelStateHandler.h"

#include "engine/core/Log.h"
#include "engine/ecs/Group.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupPresenter.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <array>

namespace Core::Game::Play
{

LevelStateHandler::LevelStateHandler(engine::signals::SignalBus& signalBus,
                                     Tutorial::TutorialManager& tutorialManager)
    : _signalBus(signalBus), _tutorialManager(tutorialManager)
{
}

void LevelStateHandler::Initialize() { SignalsSubscribe(); }

void LevelStateHandler::Dispose() { SignalsUnsubscribe(); }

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
    const std::array<const std::string*, 5> unlockTutorials = {
        &TutorialManager::UNLOCK_PLANT_MILK, &TutorialManager::UNLOCK_CARAMEL_SYRUP,
        &TutorialManager::UNLOCK_VANILLA_SYRUP, &TutorialManager::UNLOCK_CROISSANT,
        &TutorialManager::UNLOCK_CAKE};
    // The coffee tutorial ends by serving the coffee it has made, which needs a guest waiting
    // for it: while the tutorial runs, the level (held back until its end) welcomes its first
    // guest, and the last step waits until that guest has sat down with an order.
    if (_tutorialManager.TryShowTutorial(
            TutorialManager::ASSEMBLING_COFFEE_INTRO,
            [this](std::size_t step, std::size_t steps) { return step + 1 < steps || FirstGuestWaits(); }))
    {
        _welcomingFirstGuest = true;
        return;
    }
    for (const std::string* tutorialID : unlockTutorials)
    {
        if (_tutorialManager.TryShowTutorial(*tutorialID))
        {
            return;
        }
    }
    _signalBus.TryFire(Signals::UpdateLevelSystemExecutionStateSignal(true));
}

bool LevelStateHandler::FirstGuestWaits()
{
    const auto& world = ::Contexts::sharedInstance()->game;
    if (world == nullptr || world->GetGroup(GameMatcher::PlayECSOrderedGuest()).Count() == 0)
    {
        return false;
    }
    _welcomingFirstGuest = false;
    return true;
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
