/*
 * Registers the seven widget fields of the level finish view on top of those of ViewBase, so that
 * a template can set them.
 */
#include "game/Core/Game/Play/UI/Popup/LevelFinishPopupView.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Core::Game::Play::UI::Popup
{

void LevelFinishPopupView::RegisterType(engine::assets::TypeRegistrar<LevelFinishPopupView>& type)
{
    // LevelFinishPopupPresenter::InitializeView tests each of these fields, so a template that
    // leaves one unset makes the popup throw.
    type.Base<ViewBase>()
        .Field("LevelResultText", &LevelFinishPopupView::LevelResultText)
        .Field("CoinsAmountGuests", &LevelFinishPopupView::CoinsAmountGuests)
        .Field("CoinsAmountTimeLeft", &LevelFinishPopupView::CoinsAmountTimeLeft)
        .Field("CoinsAmountTotal", &LevelFinishPopupView::CoinsAmountTotal)
        .Field("HomeButton", &LevelFinishPopupView::HomeButton)
        .Field("MultiplicateRewardButton", &LevelFinishPopupView::MultiplicateRewardButton)
        .Field("MultiplicatorText", &LevelFinishPopupView::MultiplicatorText);
}

} // namespace Core::Game::Play::UI::Popup
