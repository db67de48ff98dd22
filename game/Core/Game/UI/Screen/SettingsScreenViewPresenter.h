#pragma once

#include "engine/di/Forward.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/Task.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core::Game::UI::Screen
{

class SettingsScreenView;

// The settings screen's logic: the two volume sliders write the profile at once (and play the
// button sound or change the music on the fly); the support button shows an encouraging message
// chosen at random for 2.5 seconds of game time after the last press.
class SettingsScreenViewPresenter final
    : public Core::UI::Elements::Base::ViewPresenter<SettingsScreenView,
                                                     Core::UI::Elements::Screen::ScreenViewPresenter>
{
public:
    using Dependencies = engine::di::Deps<Profile::ProfileManager&, Common::SoundManager&>;

    SettingsScreenViewPresenter(Profile::ProfileManager& profileManager, Common::SoundManager& soundManager);

    static inline const std::string TEMPLATE_ADDRESS = "UI/SettingsScreen";
    static constexpr float SUPPORT_MESSAGE_SECONDS = 2.5f;

    // The messages of the support button, in their fixed order.
    const std::vector<std::string> SUPPORT_MESSAGES;

    [[nodiscard]] const std::shared_ptr<Profile::PlayerData>& PlayerData() const;
    [[nodiscard]] Profile::ProfileManager& ProfileManager() const { return _profileManager; }

    void InitializeView() override;

    void OnSoundsSliderValueChanged(float value);
    void OnMusicSliderValueChanged(float value);
    void ShowSupportMessage();

protected:
    void BindView() override;

private:
    engine::Task<> DisableSupportMessageTimer(float seconds);

    Profile::ProfileManager& _profileManager;
    // Belongs to the pending clear of the message; empty until the first message.
    std::optional<engine::CancellationSource> _supportMessageTokenSource;
};

} // namespace Core::Game::UI::Screen
