#pragma once

#include "engine/di/Forward.h"
#include "engine/signals/Forward.h"
#include "game/Core/Ads/Forward.h"
#include "game/Core/Context/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"

namespace Core::Game::Play::UI::Popup
{

class LevelFinishPopupView;

// The level finish popup's logic, after a win and after a loss alike: shows the result, the
// coins from guests, the time bonus and their total, plays the result's sound, tries the
// tutorial "LocationUpgrade_Play" and credits the total. Its Home button leaves for Home. The
// popup is never closed.
class LevelFinishPopupPresenter final : public Core::UI::Elements::Base::ViewPresenter<LevelFinishPopupView>
{
public:
    // The address of the level finish popup's view template.
    static constexpr const char* TEMPLATE_ADDRESS = "Templates/LevelFinishPopup";
    // The ad placement of the reward-multiplying offer, which is not there yet.
    static constexpr const char* AD_PLACEMENT_NAME = "level_finish_reward_multiply";

    using Dependencies =
        engine::di::Deps<engine::signals::SignalBus&, Play::LevelStateHandler&, Context::ContextManager&,
                         Common::SoundManager&, Tutorial::TutorialManager&, const Core::UI::Ads::AdsConfig&,
                         const Location::Data::LocationConfig&>;

    LevelFinishPopupPresenter(engine::signals::SignalBus& signalBus,
                              Play::LevelStateHandler& levelStateHandler,
                              Context::ContextManager& contextManager, Common::SoundManager& soundManager,
                              Tutorial::TutorialManager& tutorialManager,
                              const Core::UI::Ads::AdsConfig& adsConfig,
                              const Location::Data::LocationConfig& locationConfig);

    // The time bonus: the location's seconds-to-coins multiplier times the seconds left,
    // multiplied as floats and truncated toward zero.
    [[nodiscard]] int ReceivedCoinsTimeLeft() const;
    // The rewards of the orders served in the level.
    [[nodiscard]] int ReceivedCoinsTimeGuests() const;
    [[nodiscard]] int ReceivedCoinsTotal() const;

    void InitializeView() override;
    // Starts the switch to Home, then disables both buttons so that a second tap starts no
    // second switch.
    void EnterHome();
    void DisableButtons();
    // The reward-multiplying offer has no action.
    void ShowMultiplicatorRewardedAd();
    // Starts the Play context again (the level at the saved level index), then disables both
    // buttons; no button is bound to it.
    void ReloadPlayContext();

protected:
    // Binds the two buttons only: the view's button-press callback stays unrouted.
    void BindView() override;

private:
    engine::signals::SignalBus& _signalBus;
    Play::LevelStateHandler& _levelStateHandler;
    Context::ContextManager& _contextManager;
    Tutorial::TutorialManager& _tutorialManager;
    const Core::UI::Ads::AdsConfig& _adsConfig;
    const Location::Data::LocationConfig& _locationConfig;
};

} // namespace Core::Game::Play::UI::Popup
