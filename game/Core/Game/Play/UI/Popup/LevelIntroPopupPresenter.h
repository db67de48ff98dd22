#pragma once

#include "engine/di/Forward.h"
#include "engine/tasks/Task.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

namespace Core::Game::Play::UI::Popup
{

// The level intro popup's logic: shows the level's orders and time, and after 2.5 seconds of
// game time starts the level and removes its view without closing it.
//
// The wait ends without effect when the view is gone first (a switch away from the Play scene
// within the 2.5 seconds ends the scene and the view with it): the level of an ended scene is
// never started.
class LevelIntroPopupPresenter final : public Core::UI::Elements::Base::ViewPresenterBase
{
public:
    // The address of the level intro popup's view template.
    static constexpr const char* TEMPLATE_ADDRESS = "Templates/LevelIntroPopup";
    static constexpr float SHOW_TIME = 2.5f;

    using Dependencies = engine::di::Deps<Play::LevelOrdersManager&, Configs::LevelDataProvider&,
                                          Play::LevelStateHandler&, Common::SoundManager&>;

    LevelIntroPopupPresenter(Play::LevelOrdersManager& levelOrdersManager,
                             Configs::LevelDataProvider& levelDataProvider,
                             Play::LevelStateHandler& levelStateHandler, Common::SoundManager& soundManager);

    void InitializeView() override;
    // Waits the show time, starts the level, then destroys the view.
    engine::Task<> ClosePopupDelay();
    // Starts the same wait without setting any text; nothing calls it.
    void AutoClosePopup();

private:
    Play::LevelOrdersManager& _levelOrdersManager;
    Configs::LevelDataProvider& _levelDataProvider;
    Play::LevelStateHandler& _levelStateHandler;
    float _showTime = SHOW_TIME;
};

} // namespace Core::Game::Play::UI::Popup
