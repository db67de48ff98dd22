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
        try
        {
            _locationFileData = JsonDataManager().LoadData<Data::LocationFileData>(SAVINGS_FILE_PATH);
        }
        catch (const std::exception& error)
        {
            // A file that is not a location must not stop the Home scene, and must not be lost
            // either: it is kept aside and the location starts again from the authored table.
            const std::string path = Common::JsonDataManager::FullPath(SAVINGS_FILE_PATH);
            std::string moveError;
            const std::string aside = engine::AtomicFile::MoveAside(path, moveError);
            engine::Log::Error("[LocationDataLoader] The location data " + path + " cannot be read" +
                               Common::JsonDataManager::UnreportedReason(error) + "; " + (aside.empty() ? moveError : "it is kept as " + aside) +
                               "; starting again from the location config");
            _locationFileData = nullptr;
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
