#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Forward.h"
#include "game/Common/Forward.h"
#include "game/Core/Profile/PlayerData.h"
#include "game/Core/Signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"

#include <functional>
#include <memory>

namespace Core::Profile
{

// Owns the profile of this run: writes the profile file after every change, advances the
// level index after a won level and offers the Home HUD's reset and set-max-level.
class ProfileManager final : public Signals::ISignalListener, public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<Common::JsonDataManager&, engine::signals::SignalBus&>;

    ProfileManager(Common::JsonDataManager& jsonDataManager, engine::signals::SignalBus& signalBus);
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // The profile of this run; empty until ProfileLoader hands it over.
    [[nodiscard]] const std::shared_ptr<PlayerData>& ProfileData() const { return _profileData; }

    // Takes the profile, saves on each of its changes, writes it at once and starts listening.
    void Initialize(std::shared_ptr<PlayerData> profileData);
    // Resets the profile's values, then announces it with ResetPlayerDataSignal.
    void ResetData();
    // The service button's jump to level index 15.
    void SetMaxLevel();
    // Makes change to the profile and writes the file once for all of it, instead of once per
    // value changed, so that values that must agree reach the file together. Answers false when
    // the write failed (already reported); the file then keeps its earlier content.
    bool SaveTogether(const std::function<void(PlayerData&)>& change);
    // Makes change to the profile without writing the file: to take back, after a failed
    // SaveTogether, values that the file never received.
    void ChangeUnsaved(const std::function<void(PlayerData&)>& change);

    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;
    void Dispose() override;

    static constexpr int MAX_LEVEL_INDEX = 15;

private:
    void SaveData();
    bool Save();
    void OnLevelFinished(const Signals::LevelFinishSignal& signal);

    std::shared_ptr<PlayerData> _profileData;
    // While set, a change of the profile is noted in _changedWhileHeld instead of written.
    bool _savesHeld = false;
    bool _changedWhileHeld = false;
    Common::JsonDataManager& _jsonDataManager;
    engine::signals::SignalBus& _signalBus;
};

} // namespace Core::Profile
