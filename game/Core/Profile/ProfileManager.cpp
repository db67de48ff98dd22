#include "game/Core/Profile/ProfileManager.h"

#include "game/Common/JsonDataManager.h"

namespace Core::Profile
{

ProfileManager::ProfileManager(Common::JsonDataManager& jsonDataManager) : _jsonDataManager(jsonDataManager)
{
}

void ProfileManager::Initialize(std::shared_ptr<PlayerData> profileData)
{
    _profileData = std::move(profileData);
    _profileData->OnSet.Add(this, &ProfileManager::SaveData);
    // Every start writes the profile, so the first start creates the file.
    SaveData();
}

void ProfileManager::SaveData()
{
    // A failed write is reported by JsonDataManager; the values stay in memory and the next
    // change writes them again.
    (void)_jsonDataManager.SaveData(_profileData->SavingsFilePath(), *_profileData);
}

void ProfileManager::ResetData()
{
    _profileData->Reset();
}

void ProfileManager::SetMaxLevel()
{
    _profileData->SetLevelIndex(MAX_LEVEL_INDEX);
}

} // namespace Core::Profile
