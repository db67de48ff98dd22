#pragma once

#include "game/Core/Profile/PlayerData.h"

#include <memory>

namespace Common
{
class JsonDataManager;
}

namespace Core::Profile
{

// Owns the profile of this run: writes the profile file after every change, advances the
// level index after a won level and offers the Home HUD's reset and set-max-level.
class ProfileManager
{
public:
    explicit ProfileManager(Common::JsonDataManager& jsonDataManager);
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // The profile of this run; empty until ProfileLoader hands it over.
    [[nodiscard]] const std::shared_ptr<PlayerData>& ProfileData() const { return _profileData; }

    // Takes the profile, saves on each of its changes, writes it at once and starts listening.
    void Initialize(std::shared_ptr<PlayerData> profileData);
    // Resets the profile's values and announces it.
    void ResetData();
    // The service button's jump to level index 15.
    void SetMaxLevel();

    static constexpr int MAX_LEVEL_INDEX = 15;

private:
    void SaveData();

    std::shared_ptr<PlayerData> _profileData;
    Common::JsonDataManager& _jsonDataManager;
};

} // namespace Core::Profile
