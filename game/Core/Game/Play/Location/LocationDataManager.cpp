#include "game/Core/Game/Play/Location/LocationDataManager.h"

#include "engine/core/StartupError.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendProducerUpgradedSignal.h"
#include "game/Core/Game/Play/Location/LocationDataLoader.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"

namespace Core::Game::Play::Location
{

LocationDataManager::LocationDataManager(Common::JsonDataManager& jsonDataManager,
                                         engine::signals::SignalBus& signalBus,
                                         LocationDataLoader& locationDataLoader,
                                         Profile::ProfileManager& profileManager)
    : _jsonDataManager(jsonDataManager), _signalBus(signalBus), _locationDataLoader(locationDataLoader),
      _profileManager(profileManager)
{
}

const std::shared_ptr<Data::LocationFileData>& LocationDataManager::LocationFileData()
{
    if (_locationFileData == nullptr)
    {
        _locationFileData = _locationDataLoader.GetLocationData();
    }
    return _locationFileData;
}

Data::ProducerList LocationDataManager::Producers(bool unlocked)
{
    // The saved index, not limited to the configured levels: past the last level every
    // producer whose unlock level it reaches is unlocked.
    const int levelIndex = _profileManager.ProfileData()->LevelIndex();
    Data::ProducerList result;
    const auto& producers = LocationFileData()->ProducerDatas();
    if (producers == nullptr)
    {
        return result;
    }
    for (const auto& producer : *producers)
    {
        // A null entry of a hand-edited file names no producer; it is left out of both lists.
        if (producer != nullptr && (levelIndex >= producer->UnlockLevel()) == unlocked)
        {
            result.push_back(producer);
        }
    }
    return result;
}

Data::ProducerList LocationDataManager::GetUnlockedProducers() { return Producers(true); }
Data::ProducerList LocationDataManager::GetLockedProducers() { return Producers(false); }

bool LocationDataManager::CanUpgradeIngredientProducer(const std::string& ID)
{
    const Data::IngredientProducerData& producer =
        Data::FirstProducerWithId(LocationFileData()->ProducerDatas(), ID);
    const auto itemCount = producer.UpgradeItems() ? static_cast<int>(producer.UpgradeItems()->size()) : 0;
    return producer.Level() < itemCount - 1;
}

bool LocationDataManager::UpgradeIngredientProducerLevel(const std::string& ID)
{
    const auto& data = LocationFileData();
    Data::IngredientProducerData& producer = Data::FirstProducerWithId(data->ProducerDatas(), ID);
    const int level = producer.Level();
    // Raised here and written here, rather than through the record's change event (whose write
    // answers nobody), so that the caller learns whether the new level is saved before it
    // charges the price: a price paid must never be left without its level.
    producer.SetLevel(level + 1);
    if (!_jsonDataManager.SaveData(LocationDataLoader::SAVINGS_FILE_PATH, *data))
    {
        producer.SetLevel(level);
        return false;
    }
    _signalBus.TryFire(UI::Ads::Signals::SendProducerUpgradedSignal(ID, level + 1));
    return true;
}

void LocationDataManager::EnableIngredientProducer(const std::string& /*ID*/) { (void)LocationFileData(); }

void LocationDataManager::Initialize()
{
    SignalsSubscribe();
    // The location is loaded on first use, but a file that exists and cannot be read (no
    // permission, not a plain file) stops the start, as the profile does, instead of the first
    // screen that needs it.
    try
    {
        _jsonDataManager.CheckReadable(LocationDataLoader::SAVINGS_FILE_PATH);
    }
    catch (const Common::SaveFileAccessError& error)
    {
        throw engine::StartupError(std::string("cannot start with the location data ") + error.what() +
                                   "; the file is left as it is");
    }
}

void LocationDataManager::SignalsSubscribe()
{
    _signalBus.Subscribe<Signals::ResetPlayerDataSignal>(this, &LocationDataManager::ResetData);
}

void LocationDataManager::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe<Signals::ResetPlayerDataSignal>(this, &LocationDataManager::ResetData);
}

void LocationDataManager::Dispose() { SignalsUnsubscribe(); }

void LocationDataManager::SaveData()
{
    (void)_jsonDataManager.SaveData(LocationDataLoader::SAVINGS_FILE_PATH, *LocationFileData());
}

void LocationDataManager::ResetData()
{
    const auto& data = LocationFileData();
    data->SetID(std::nullopt);
    data->SetProducerDatas(nullptr);
    SaveData();
    _locationFileData = nullptr;
}

} // namespace Core::Game::Play::Location
