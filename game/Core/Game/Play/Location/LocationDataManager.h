#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/Forward.h"
#include "game/Common/Forward.h"
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"
#include "game/Core/Profile/Forward.h"
#include "game/Core/Signals/ISignalListener.h"

#include <memory>
#include <string>

namespace Core::Game::Play::Location
{

class LocationDataLoader;

// Owns the saved location for the app's lifetime: loads it on first use, splits the producers
// into unlocked and locked ones by the saved level index, tests and performs an upgrade
// (reported with SendProducerUpgradedSignal) and empties the location at a profile reset.
class LocationDataManager final : public engine::di::IInitializable,
                                  public Signals::ISignalListener,
                                  public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<Common::JsonDataManager&, engine::signals::SignalBus&,
                                          LocationDataLoader&, Profile::ProfileManager&>;

    LocationDataManager(Common::JsonDataManager& jsonDataManager, engine::signals::SignalBus& signalBus,
                        LocationDataLoader& locationDataLoader, Profile::ProfileManager& profileManager);
    LocationDataManager(const LocationDataManager&) = delete;
    LocationDataManager& operator=(const LocationDataManager&) = delete;

    // The held record; loaded (or created) on first use and again after a reset.
    [[nodiscard]] const std::shared_ptr<Data::LocationFileData>& LocationFileData();

    // New lists of the live producer records, in stored order.
    [[nodiscard]] Data::ProducerList GetUnlockedProducers();
    [[nodiscard]] Data::ProducerList GetLockedProducers();
    // True while the producer is below its last level. Throws engine::InvalidOperationError
    // when no producer has the ID.
    [[nodiscard]] bool CanUpgradeIngredientProducer(const std::string& ID);
    // Raises the producer one level and writes the file, then fires SendProducerUpgradedSignal.
    // Answers false, with the level as it was and no signal, when the file could not be written
    // (the reason is reported): a caller charges the price only once this answers true.
    bool UpgradeIngredientProducerLevel(const std::string& ID);
    void EnableIngredientProducer(const std::string& ID);

    void Initialize() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;
    void Dispose() override;

private:
    void SaveData();
    void ResetData();
    [[nodiscard]] Data::ProducerList Producers(bool unlocked);

    Common::JsonDataManager& _jsonDataManager;
    engine::signals::SignalBus& _signalBus;
    LocationDataLoader& _locationDataLoader;
    Profile::ProfileManager& _profileManager;
    std::shared_ptr<Data::LocationFileData> _locationFileData;
};

} // namespace Core::Game::Play::Location
