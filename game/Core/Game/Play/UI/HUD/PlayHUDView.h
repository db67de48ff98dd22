#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Forward.h"
#include "game/Core/Game/UI/Forward.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

namespace Core::Game::Play::UI::HUD
{

// The play HUD's view: served guests, the level's coins, the countdown, the pause button and
// the target of the flying coins. Its widgets are set in the view template.
class PlayHUDView final : public Core::UI::Elements::Base::ViewBase
{
public:
    // The animator state played when the served counter changes.
    static constexpr const char* ANIM_UPDATE_GUESTS = "PopGuestsCounter";

    engine::Handle<engine::ui::Animator> Animator;
    engine::Handle<Core::Game::UI::VFX::FlyingConsumablePanelReceiver> ConsumablePanelReceiver;
    engine::Handle<engine::ui::Button> PauseButton;
    engine::Handle<engine::ui::Text> TimerText;
    engine::Handle<engine::ui::Text> CoinsAmount;
    engine::Handle<engine::ui::Text> GuestsAmount;

    static void RegisterType(engine::assets::TypeRegistrar<PlayHUDView>& type);
};

} // namespace Core::Game::Play::UI::HUD
