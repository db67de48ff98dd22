#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IInitializable.h"
#include "game/Common/Forward.h"
#include "game/Core/Profile/PlayerData.h"

#include <memory>

namespace Core::Profile
{

class ProfileManager;

// Loads the saved profile at start-up, or makes a new one, and hands it to ProfileManager.
// The class of the injected record (PlayerData or TestData) chooses which file is used.
class ProfileLoader final : public engine::di::IInitializable
{
public:
    // The record is a new one made for this injection only.
    using Dependencies =
        engine::di::Deps<std::shared_ptr<PlayerData>, Common::JsonDataManager&, ProfileManager&>;

    ProfileLoader(std::shared_ptr<PlayerData> data, Common::JsonDataManager& jsonDataManager,
                  ProfileManager& profileManager);
    ProfileLoader(const ProfileLoader&) = delete;
    ProfileLoader& operator=(const ProfileLoader&) = delete;

    void Initialize() override;

private:
    void LoadDataInternal();
    template <class T> void Load();
    [[nodiscard]] bool CheckSaveFileExist(const PlayerData& profileData) const;

    Common::JsonDataManager& _jsonDataManager;
    ProfileManager& _profileManager;
    std::shared_ptr<PlayerData> _profileData;
};

} // namespace Core::Profile
