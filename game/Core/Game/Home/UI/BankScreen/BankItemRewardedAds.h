#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Core::Game::Home::UI::BankScreen
{

// The bank's free-diamonds row: how many diamonds a rewarded ad would give while rewarded shows
// remain for this run of the app, and the button to watch one.
class BankItemRewardedAds final : public engine::Component
{
public:
    [[nodiscard]] engine::ui::Text* Amount() const { return _amount.Get(); }
    [[nodiscard]] engine::ui::Button* WatchButton() const { return _watchButton.Get(); }

    // Drops the watch button's listeners added in code; without an ad the button stops taking
    // taps and the row offers "0".
    void UpdateView(bool isAdAvailable, int adsDiamondsAmount);

    static void RegisterType(engine::assets::TypeRegistrar<BankItemRewardedAds>& type);

private:
    engine::Handle<engine::ui::Text> _amount;
    engine::Handle<engine::ui::Button> _watchButton;
};

} // namespace Core::Game::Home::UI::BankScreen
