#include "game/Core/Profile/ProfileLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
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

void ProfileLoader::Initialize() { LoadDataInternal(); }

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
        const std::string path = Common::JsonDataManager::FullPath(relativePath);
        try
        {
            // An empty file holds no profile; the new one is used, as when there is no file.
            if (auto loaded = _jsonDataManager.LoadData<T>(relativePath))
            {
                for (const std::string& change : loaded->BringIntoRange())
                {
                    engine::Log::Warning("[ProfileLoader] " + path + ": " + change);
                }
                _profileData = std::move(loaded);
            }
        }
        catch (const Common::SaveFileAccessError& error)
        {
            // The file may hold the player's progress, but it cannot be read: a new profile would
            // be saved over it. It is left alone and the start stops, naming the reason.
            throw engine::StartupError(std::string("cannot start with the profile ") + error.what() +
                                       "; the file is left as it is");
        }
        catch (const std::exception& error)
        {
            // A file that was read and is not a profile must neither stop the game nor be
            // overwritten by the new profile's first save: it is kept aside for the player or a
            // developer. When it cannot be moved aside, the start stops instead of writing over it.
            std::string moveError;
            const std::string aside = engine::AtomicFile::MoveAside(path, moveError);
            if (aside.empty())
            {
                throw engine::StartupError("cannot start: the profile " + path + " cannot be read" +
                                           Common::JsonDataManager::UnreportedReason(error) + " and " +
                                           moveError + "; the file is left as it is");
            }
            engine::Log::Error("[ProfileLoader] The profile " + path + " cannot be read" +
                               Common::JsonDataManager::UnreportedReason(error) + "; it is kept as " + aside +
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
