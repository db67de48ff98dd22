#pragma once

#include "engine/di/Forward.h"
#include "game/Common/Forward.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"

#include <memory>
#include <string>

namespace Core::Game::Play::Location
{

namespace Data
{
class LocationConfig;
}

// Reads the location save file, or creates it as a copy of the authored LocationConfig and
// writes it at once, and answers every change event of the record with a write of the whole
// file.
class LocationDataLoader final
{
public:
    using Dependencies = engine::di::Deps<Common::JsonDataManager&, const Data::LocationConfig&>;

    LocationDataLoader(Common::JsonDataManager& jsonDataManager, const Data::LocationConfig& locationConfig);
    LocationDataLoader(const LocationDataLoader&) = delete;
    LocationDataLoader& operator=(const LocationDataLoader&) = delete;

    // Loads the location anew on every call (a new record each time).
    [[nodiscard]] std::shared_ptr<Data::LocationFileData> GetLocationData();

    static constexpr const char* SAVINGS_FILE_PATH = "/locationData.json";

private:
    void LoadLocationFileData();
    [[nodiscard]] bool CheckSaveFileExist(const std::string& relativePath) const;
    void CreateLocationFileData();
    void OnLocationFileDataChanged();

    [[nodiscard]] Common::JsonDataManager& JsonDataManager() const { return _jsonDataManager; }
    [[nodiscard]] const Data::LocationConfig& LocationConfig() const { return _locationConfig; }

    Common::JsonDataManager& _jsonDataManager;
    const Data::LocationConfig& _locationConfig;
    std::shared_ptr<Data::LocationFileData> _locationFileData;
};

} // namespace Core::Game::Play::Location
