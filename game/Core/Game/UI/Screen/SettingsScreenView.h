/*
 * Gives the settings presenter access to the screen's widgets through handles filled from authored
 * data. The view holds no behaviour of its own: the presenter sets the values and attaches the
 * listeners.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

namespace Core::Game::UI::Screen
{

// The settings screen's view: the support button with its message, the close button and the
// sounds and music volume sliders.
class SettingsScreenView final : public Core::UI::Elements::Screen::ScreenView
{
public:
    // Each getter resolves its handle at the call and yields null when there is no live widget.
    // The presenter uses the results unchecked, so all five must be set before it initialises the
    // view.
    [[nodiscard]] engine::ui::Button* SupportButton() const { return _supportButton.Get(); }
    [[nodiscard]] engine::ui::Text* SupportText() const { return _supportText.Get(); }
    [[nodiscard]] engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    [[nodiscard]] engine::ui::Slider* SoundsSlider() const { return _soundsSlider.Get(); }
    [[nodiscard]] engine::ui::Slider* MusicSlider() const { return _musicSlider.Get(); }

    static void RegisterType(engine::assets::TypeRegistrar<SettingsScreenView>& type);

private:
    engine::Handle<engine::ui::Button> _supportButton;
    engine::Handle<engine::ui::Text> _supportText;
    engine::Handle<engine::ui::Button> _closeButton;
    engine::Handle<engine::ui::Slider> _soundsSlider;
    engine::Handle<engine::ui::Slider> _musicSlider;
};

} // namespace Core::Game::UI::Screen
