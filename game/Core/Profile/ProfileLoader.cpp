#include "game/Core/Profile/ProfileLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Profile/TestData.h"

#include <filesystem>

namespace Core::Profile
{

ProfileLoader::ProfileLoader(std::shared_ptr<PlayerData> data, Common::JsonDataManager& jsonDataManager,
                             ProfileManager& profileManager)
    : _jsonDataManager(jsonDataManager), _profileManager(profileManager), _profileData(std::move(data))
{
}

void ProfileLoader::Initialize()
{
    LoadDataInternal();
}

void ProfileLoader::LoadDataInternal()
{
    if (_profileData == nullptr)
    {
        return;
    }
    if (dynamic_cast<TestData*>(_profileData.get()) != nullptr)
    {
        Load<TestData>();
    }
    else
    {
        Load<PlayerData>();
    }
}

template <class T> void ProfileLoader::Load()
{
    _profileData = std::make_shared<T>();
    if (CheckSaveFileExist(*_profileData))
    {
        const std::string relativePath = _profileData->SavingsFilePath();
        try
        {
            // An empty file holds no profile; the new one is used, as when there is no file.
            if (auto loaded = _jsonDataManager.LoadData<T>(relativePath))
            {
                _profileData = std::move(loaded);
            }
        }
        catch (const std::exception& error)
        {
            // A profile that cannot be read must neither stop the game nor be overwritten by the
            // new profile's first save: it is kept aside for the player or a developer.
            const std::string path = Common::JsonDataManager::FullPath(relativePath);
            std::string moveError;
            const std::string aside = engine::AtomicFile::MoveAside(path, moveError);
            engine::Log::Error("[ProfileLoader] The profile " + path + " cannot be read" +
                               Common::JsonDataManager::UnreportedReason(error) + "; " + (aside.empty() ? moveError : "it is kept as " + aside) +
                               "; starting with a new profile");
        }
    }
    _profileManager.Initialize(_profileData);
}

bool ProfileLoader::CheckSaveFileExist(const PlayerData& profileData) const
{
    std::error_code ignored;
    return std::filesystem::exists(Common::JsonDataManager::FullPath(profileData.SavingsFilePath()), ignored);
}

} // namespace Core::Profile
