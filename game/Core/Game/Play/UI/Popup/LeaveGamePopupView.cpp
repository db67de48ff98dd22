/*
 * Registers the popup's three widget fields on top of those of ScreenView, so that a template can
 * set them; LeaveGamePopupPresenter refuses a view that lacks one of them.
 */
#include "game/Core/Game/Play/UI/Popup/LeaveGamePopupView.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Core::Game::Play::UI::Popup
{

void LeaveGamePopupView::RegisterType(engine::assets::TypeRegistrar<LeaveGamePopupView>& type)
{
    type.Base<ScreenView>()
        .Field("StayButton", &LeaveGamePopupView::StayButton)
        .Field("LeaveButton", &LeaveGamePopupView::LeaveButton)
        .Field("CoinsText", &LeaveGamePopupView::CoinsText);
}

} // namespace Core::Game::Play::UI::Popup
