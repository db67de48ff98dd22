#include "game/Core/Game/Play/Location/LocationDataLoader.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

#include <filesystem>

namespace Core::Game::Play::Location
{

LocationDataLoader::LocationDataLoader(Common::JsonDataManager& jsonDataManager,
                                       const Data::LocationConfig& locationConfig)
    : _jsonDataManager(jsonDataManager), _locationConfig(locationConfig)
{
}

std::shared_ptr<Data::LocationFileData> LocationDataLoader::GetLocationData()
{
    LoadLocationFileData();
    return _locationFileData;
}

void LocationDataLoader::LoadLocationFileData()
{
    _locationFileData = std::make_shared<Data::LocationFileData>();
    if (CheckSaveFileExist(SAVINGS_FILE_PATH))
    {
        const std::string path = Common::JsonDataManager::FullPath(SAVINGS_FILE_PATH);
        const auto warn = [&path](const std::vector<std::string>& changes) {
            for (const std::string& change : changes)
            {
                engine::Log::Warning("[LocationDataLoader] " + path + ": " + change);
            }
        };
        try
        {
            _locationFileData = JsonDataManager().LoadData<Data::LocationFileData>(
                SAVINGS_FILE_PATH,
                [&warn](engine::Json& json) { warn(Data::LocationFileData::SkipProducersWithoutId(json)); });
            if (_locationFileData != nullptr)
            {
                warn(_locationFileData->CompleteFrom(LocationConfig()));
                warn(_locationFileData->BringIntoRange());
            }
        }
        catch (const Common::SaveFileAccessError&)
        {
            // Its contents are unknown: recreating the location would save over the player's
            // upgrade levels, so the failure goes to the caller and the file stays as it is.
            _locationFileData = nullptr;
            throw;
        }
        catch (const std::exception& error)
        {
            // A file that is not a location must not stop the Home scene, and must not be lost
            // either: it is kept aside and the location starts again from the authored table.
            std::string moveError;
            const std::string aside = engine::AtomicFile::MoveAside(path, moveError);
            _locationFileData = nullptr;
            if (aside.empty())
            {
                // Recreating it would write over the only copy of the player's upgrade levels.
                throw Common::SaveFileAccessError("the location data " + path + " cannot be read" +
                                                  Common::JsonDataManager::UnreportedReason(error) + " and " +
                                                  moveError + "; the file is left as it is");
            }
            engine::Log::Error("[LocationDataLoader] The location data " + path + " cannot be read" +
                               Common::JsonDataManager::UnreportedReason(error) + "; it is kept as " + aside +
                               "; starting again from the location config");
        }
    }
    else
    {
        CreateLocationFileData();
    }
    if (_locationFileData == nullptr || !_locationFileData->ID() ||
        _locationFileData->ProducerDatas() == nullptr)
    {
        CreateLocationFileData();
    }
    _locationFileData->OnSet.Add(this, &LocationDataLoader::OnLocationFileDataChanged);
}

bool LocationDataLoader::CheckSaveFileExist(const std::string& relativePath) const
{
    std::error_code ignored;
    return std::filesystem::exists(Common::JsonDataManager::FullPath(relativePath), ignored);
}

void LocationDataLoader::CreateLocationFileData()
{
    _locationFileData = std::make_shared<Data::LocationFileData>(LocationConfig());
    (void)JsonDataManager().SaveData(SAVINGS_FILE_PATH, *_locationFileData);
}

void LocationDataLoader::OnLocationFileDataChanged()
{
    (void)JsonDataManager().SaveData(SAVINGS_FILE_PATH, *_locationFileData);
}

} // namespace Core::Game::Play::Location
