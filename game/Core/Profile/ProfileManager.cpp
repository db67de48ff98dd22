#include "game/Core/Profile/ProfileManager.h"

#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"

namespace Core::Profile
{

ProfileManager::ProfileManager(Common::JsonDataManager& jsonDataManager,
                               engine::signals::SignalBus& signalBus)
    : _jsonDataManager(jsonDataManager), _signalBus(signalBus)
{
}

void ProfileManager::Initialize(std::shared_ptr<PlayerData> profileData)
{
    _profileData = std::move(profileData);
    _profileData->OnSet.Add(this, &ProfileManager::SaveData);
    // Every start writes the profile, so the first start creates the file.
    SaveData();
    SignalsSubscribe();
}

void ProfileManager::SaveData()
{
    // A failed write is reported by JsonDataManager; the values stay in memory and the next
    // change writes them again.
    (void)_jsonDataManager.SaveData(_profileData->SavingsFilePath(), *_profileData);
}

void ProfileManager::OnLevelFinished(const Signals::LevelFinishSignal& signal)
{
    if (signal.IsWin)
    {
        _profileData->SetLevelIndex(_profileData->LevelIndex() + 1);
    }
}

void ProfileManager::ResetData()
{
    _profileData->Reset();
    _signalBus.TryFire(Signals::ResetPlayerDataSignal());
}

void ProfileManager::SetMaxLevel()
{
    _profileData->SetLevelIndex(MAX_LEVEL_INDEX);
}

void ProfileManager::SignalsSubscribe()
{
    _signalBus.Subscribe(this, &ProfileManager::OnLevelFinished);
}
void ProfileManager::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe(this, &ProfileManager::OnLevelFinished);
}
void ProfileManager::Dispose()
{
    SignalsUnsubscribe();
}

} // namespace Core::Profile
