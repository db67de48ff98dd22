/*
 * Ties the play HUD's widgets to their field names in the view template, on top of what the base
 * view registers. The strings belong to the template: renaming one here means renaming it there
 * too.
 */
#include "game/Core/Game/Play/UI/HUD/PlayHUDView.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"

namespace Core::Game::Play::UI::HUD
{

void PlayHUDView::RegisterType(engine::assets::TypeRegistrar<PlayHUDView>& type)
{
    type.Base<ViewBase>()
        .Field("Animator", &PlayHUDView::Animator)
        .Field("ConsumablePanelReceiver", &PlayHUDView::ConsumablePanelReceiver)
        .Field("PauseButton", &PlayHUDView::PauseButton)
        .Field("TimerText", &PlayHUDView::TimerText)
        .Field("CoinsAmount", &PlayHUDView::CoinsAmount)
        .Field("GuestsAmount", &PlayHUDView::GuestsAmount);
}

} // namespace Core::Game::Play::UI::HUD
