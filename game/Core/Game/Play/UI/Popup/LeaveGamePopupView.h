#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Forward.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

namespace Core::Game::Play::UI::Popup
{

// The leave-game popup's view: stay, leave for Home, and the coins the level has earned so far.
class LeaveGamePopupView final : public Core::UI::Elements::Screen::ScreenView
{
public:
    engine::Handle<engine::ui::Button> StayButton;
    engine::Handle<engine::ui::Button> LeaveButton;
    engine::Handle<engine::ui::Text> CoinsText;

    static void RegisterType(engine::assets::TypeRegistrar<LeaveGamePopupView>& type);
};

} // namespace Core::Game::Play::UI::Popup
