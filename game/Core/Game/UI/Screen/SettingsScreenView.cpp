/*
 * Registers the five widget handles under their authored names, which differ from the member
 * names, so renaming a member leaves the authored name unchanged. Naming the base type ties in
 * ScreenView's own registration.
 */
#include "game/Core/Game/UI/Screen/SettingsScreenView.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::Game::UI::Screen
{

void SettingsScreenView::RegisterType(engine::assets::TypeRegistrar<SettingsScreenView>& type)
{
    type.Base<Core::UI::Elements::Screen::ScreenView>()
        .Field("SupportButton", &SettingsScreenView::_supportButton)
        .Field("SupportText", &SettingsScreenView::_supportText)
        .Field("CloseButton", &SettingsScreenView::_closeButton)
        .Field("SoundsSlider", &SettingsScreenView::_soundsSlider)
        .Field("MusicSlider", &SettingsScreenView::_musicSlider);
}

} // namespace Core::Game::UI::Screen
