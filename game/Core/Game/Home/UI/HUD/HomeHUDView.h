/*
 * Declares the view of the Home HUD as a set of handles to widgets, with a read accessor for each.
 * The handles have no setters: they are filled through the fields that RegisterType names, and a
 * presenter then reaches the widgets through the accessors. The view itself keeps no game state
 * and reacts to no tap.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

namespace Core::Game::Home::UI::HUD
{

// The Home HUD's view: the currency counters, the play button with the next level, the unlock
// progress towards the next producer and the buttons of the screens and the two service actions.
// Its widgets are set on the template; the presenter fills and binds them.
class HomeHUDView final : public Core::UI::Elements::Base::ViewBase
{
public:
    // The accessors are const, yet they return pointers to widgets that can be changed, so a const
    // view still lets its user set texts and add listeners. The pointers are not owned by the
    // caller.
    [[nodiscard]] engine::GameObject* LoadingPopup() const { return _loadingPopup.Get(); }
    [[nodiscard]] engine::ui::Text* CoinsAmount() const { return _coinsAmount.Get(); }
    [[nodiscard]] engine::ui::Text* DiamondsAmount() const { return _diamondsAmount.Get(); }
    [[nodiscard]] engine::ui::Text* PlayButtonText() const { return _playButtonText.Get(); }
    [[nodiscard]] engine::ui::Button* PlayButton() const { return _playButton.Get(); }
    [[nodiscard]] engine::ui::Button* SettingsButton() const { return _settingsButton.Get(); }
    [[nodiscard]] engine::ui::Button* BankButton() const { return _bankButton.Get(); }
    [[nodiscard]] engine::ui::Button* DiamondsBankButton() const { return _diamondsBankButton.Get(); }
    [[nodiscard]] engine::ui::Button* LocationUpgradeButton() const { return _locationUpgradeButton.Get(); }
    [[nodiscard]] engine::ui::Slider* ItemUnlockProgressSlider() const
    {
        return _itemUnlockProgressSlider.Get();
    }
    [[nodiscard]] engine::ui::Image* UnlockingItemImage() const { return _unlockingItemImage.Get(); }
    // Returns the button and resets nothing itself; the same holds for SetMaxLevel, which changes
    // no level.
    [[nodiscard]] engine::ui::Button* ResetData() const { return _resetData.Get(); }
    [[nodiscard]] engine::ui::Button* SetMaxLevel() const { return _setMaxLevel.Get(); }

    // As a member it can name the private handles below. A handle added to them needs its own
    // Field line there, or the template has no way to set it.
    static void RegisterType(engine::assets::TypeRegistrar<HomeHUDView>& type);

private:
    // A whole object rather than a single component, unlike the other handles here.
    engine::Handle<engine::GameObject> _loadingPopup;
    engine::Handle<engine::ui::Text> _coinsAmount;
    engine::Handle<engine::ui::Text> _diamondsAmount;
    engine::Handle<engine::ui::Text> _playButtonText;
    engine::Handle<engine::ui::Button> _playButton;
    engine::Handle<engine::ui::Button> _settingsButton;
    engine::Handle<engine::ui::Button> _bankButton;
    engine::Handle<engine::ui::Button> _diamondsBankButton;
    engine::Handle<engine::ui::Button> _locationUpgradeButton;
    engine::Handle<engine::ui::Slider> _itemUnlockProgressSlider;
    engine::Handle<engine::ui::Image> _unlockingItemImage;
    engine::Handle<engine::ui::Button> _resetData;
    engine::Handle<engine::ui::Button> _setMaxLevel;
};

} // namespace Core::Game::Home::UI::HUD
