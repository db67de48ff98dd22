/*
 * Registers the two intro texts for the template and cancels the view's lifetime token on
 * destruction.
 */
#include "game/Core/Game/Play/UI/Popup/LevelIntroPopupView.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/Text.h"

namespace Core::Game::Play::UI::Popup
{

// ClosePopupDelay in the presenter waits on this token, so the cancellation reaches its pending
// delay.
LevelIntroPopupView::~LevelIntroPopupView() { _lifetime.Cancel(); }

void LevelIntroPopupView::RegisterType(engine::assets::TypeRegistrar<LevelIntroPopupView>& type)
{
    type.Base<ViewBase>()
        .Field("OrdersAmount", &LevelIntroPopupView::OrdersAmount)
        .Field("TimeToComplete", &LevelIntroPopupView::TimeToComplete);
}

} // namespace Core::Game::Play::UI::Popup
