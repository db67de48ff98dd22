/*
 * Fills the leave-game popup with the coins earned so far and wires its two buttons.
 * InitializeView checks the widgets that BindView later dereferences without a test, so it has to
 * run first. Stay closes the view, while Leave goes through EnterHomeContext, where a flag lets
 * one presenter start at most one switch.
 */
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupPresenter.h"

#include "engine/core/Culture.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Home/Installers/HomeContext.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupView.h"
#include "game/Core/UI/UIManager.h"

#include <stdexcept>

namespace Core::Game::Play::UI::Popup
{

LeaveGamePopupPresenter::LeaveGamePopupPresenter(Context::ContextManager& contextManager,
                                                 Common::SoundManager& soundManager,
                                                 Play::LevelStateHandler& levelStateHandler)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _contextManager(contextManager),
      _levelStateHandler(levelStateHandler)
{
}

void LeaveGamePopupPresenter::InitializeView()
{
    const LeaveGamePopupView& view = TypedView();
    // Tested before any text is set or the base class runs, so a badly authored template fails
    // with a message naming it.
    if (!view.StayButton || !view.LeaveButton || !view.CoinsText)
    {
        throw std::logic_error(std::string("the LeaveGamePopupView at the root of the template '") +
                               TEMPLATE_ADDRESS + "' needs StayButton, LeaveButton and CoinsText set");
    }
    view.CoinsText->SetText(engine::Culture::Current().FormatInt(_levelStateHandler.CoinsReceivedAmount));
    ScreenViewPresenter::InitializeView();
}

void LeaveGamePopupPresenter::BindView()
{
    ScreenViewPresenter::BindView();
    LeaveGamePopupView& view = TypedView();
    view.LeaveButton->OnClick.AddListener(this, &LeaveGamePopupPresenter::EnterHomeContext);
    // The view's own class decides how it closes.
    const engine::Handle<LeaveGamePopupView> target(&view);
    // The listener holds a handle, not a reference, so a click that arrives after the view is gone
    // does nothing.
    view.StayButton->OnClick.AddListener([target] {
        if (target)
        {
            target->Close();
        }
    });
}

void LeaveGamePopupPresenter::EnterHomeContext()
{
    if (_leaving)
    {
        return;
    }
    // Set before the load starts and never reset, so a repeated call returns early even if the
    // button was not disabled.
    _leaving = true;
    if (View)
    {
        TypedView().LeaveButton->SetInteractable(false);
    }
    // Nothing else: no coins are credited, no level end is announced, the profile stays as it is.
    _contextManager.Load<Home::Installers::HomeContext>().Forget();
}

} // namespace Core::Game::Play::UI::Popup
