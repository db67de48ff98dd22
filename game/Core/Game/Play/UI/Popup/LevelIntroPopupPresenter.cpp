#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupPresenter.h"

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/tasks/Delay.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupView.h"

#include <stdexcept>

namespace Core::Game::Play::UI::Popup
{

namespace
{

LevelIntroPopupView& IntroView(const engine::Handle<Core::UI::Elements::Base::ViewBase>& view)
{
    auto* intro = dynamic_cast<LevelIntroPopupView*>(view.Get());
    if (intro == nullptr || !intro->OrdersAmount || !intro->TimeToComplete)
    {
        throw std::logic_error(
            std::string("the level intro popup needs a LevelIntroPopupView with OrdersAmount and "
                        "TimeToComplete at the root of the template '") +
            LevelIntroPopupPresenter::TEMPLATE_ADDRESS + "'");
    }
    return *intro;
}

} // namespace

LevelIntroPopupPresenter::LevelIntroPopupPresenter(Play::LevelOrdersManager& levelOrdersManager,
                                                   Configs::LevelDataProvider& levelDataProvider,
                                                   Play::LevelStateHandler& levelStateHandler,
                                                   Common::SoundManager& soundManager)
    : ViewPresenterBase(TEMPLATE_ADDRESS, soundManager), _levelOrdersManager(levelOrdersManager),
      _levelDataProvider(levelDataProvider), _levelStateHandler(levelStateHandler)
{
}

void LevelIntroPopupPresenter::InitializeView()
{
    ViewPresenterBase::InitializeView();
    LevelIntroPopupView& view = IntroView(View);
    const engine::Culture& culture = engine::Culture::Current();
    // No order has been handed out yet, so the queue holds all of the level's orders.
    view.OrdersAmount->SetText(engine::TextFormat::Format(
        "0/{0}", {culture.FormatInt(static_cast<long long>(_levelOrdersManager.OrdersToAssign.size()))}));
    view.TimeToComplete->SetText(engine::TextFormat::Format(
        "{0}", {culture.FormatFloat(_levelDataProvider.LevelData().LevelTimer())}));
    ClosePopupDelay().Forget();
}

engine::Task<> LevelIntroPopupPresenter::ClosePopupDelay()
{
    // The presenter and the view's token are kept for the wait; the wait ends for good when the
    // view goes first.
    const std::shared_ptr<ViewPresenterBase> self = shared_from_this();
    const engine::CancellationToken viewGone = IntroView(View).LifetimeToken();
    co_await engine::Delay(_showTime, viewGone);
    const engine::Scene* scene = View ? View->GameObject().GetScene() : nullptr;
    if (scene == nullptr || scene->IsUnloading() || View->GameObject().IsDestroyRequested())
    {
        // The view is on its way out in this very frame (its scene is ending): nothing starts.
        co_return;
    }
    _levelStateHandler.StartLevel();
    // Destroyed, not closed: OnClose is not raised; the destruction empties the callbacks.
    engine::Object::Destroy(&View->GameObject());
}

void LevelIntroPopupPresenter::AutoClosePopup() { ClosePopupDelay().Forget(); }

} // namespace Core::Game::Play::UI::Popup
