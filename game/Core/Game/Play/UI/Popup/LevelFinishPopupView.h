#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Forward.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

namespace Core::Game::Play::UI::Popup
{

// The level finish popup's view: the result, the coins from guests, the time bonus and their
// total, the Home button and the reward-multiplying offer.
class LevelFinishPopupView final : public Core::UI::Elements::Base::ViewBase
{
public:
    engine::Handle<engine::ui::Text> LevelResultText;
    engine::Handle<engine::ui::Text> CoinsAmountGuests;
    engine::Handle<engine::ui::Text> CoinsAmountTimeLeft;
    engine::Handle<engine::ui::Text> CoinsAmountTotal;
    engine::Handle<engine::ui::Button> HomeButton;
    engine::Handle<engine::ui::Button> MultiplicateRewardButton;
    engine::Handle<engine::ui::Text> MultiplicatorText;

    static void RegisterType(engine::assets::TypeRegistrar<LevelFinishPopupView>& type);
};

} // namespace Core::Game::Play::UI::Popup
