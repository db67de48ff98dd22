#pragma once

#include "engine/di/Forward.h"
#include "game/Core/Context/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

namespace Core::Game::Play::UI::Popup
{

class LeaveGamePopupView;

// The leave-game popup's logic: shows the coins earned in the level so far, closes on Stay or
// the veil, and leaves for Home on Leave. The coins of an abandoned level are not credited.
class LeaveGamePopupPresenter final
    : public Core::UI::Elements::Base::ViewPresenter<LeaveGamePopupView,
                                                     Core::UI::Elements::Screen::ScreenViewPresenter>
{
public:
    // The address of the leave-game popup's view template.
    static constexpr const char* TEMPLATE_ADDRESS = "Templates/LeaveGamePopup";

    using Dependencies =
        engine::di::Deps<Context::ContextManager&, Common::SoundManager&, Play::LevelStateHandler&>;

    LeaveGamePopupPresenter(Context::ContextManager& contextManager, Common::SoundManager& soundManager,
                            Play::LevelStateHandler& levelStateHandler);

    void InitializeView() override;
    // Starts the switch to Home once: the Leave button turns not interactable after its first
    // tap, so a second tap cannot start a second switch while the first loads.
    void EnterHomeContext();

protected:
    void BindView() override;

private:
    Context::ContextManager& _contextManager;
    Play::LevelStateHandler& _levelStateHandler;
    bool _leaving = false;
};

} // namespace Core::Game::Play::UI::Popup
