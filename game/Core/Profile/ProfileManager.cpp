/*
 * Keeps the profile file in step with the profile in memory. An effective change raises OnSet,
 * which reaches SaveData and is either written at once or, while saves are held, only noted.
 * Initialize must come first, since the other operations on the profile dereference the pointer it
 * stores.
 */
#include "game/Core/Profile/ProfileManager.h"

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"

#include <limits>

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
    // Subscribing comes last, so a won level finds the profile already in place.
    SignalsSubscribe();
}

void ProfileManager::SaveData()
{
    if (_savesHeld)
    {
        _changedWhileHeld = true;
        return;
    }
    // A failed write is reported by JsonDataManager; the values stay in memory and the next
    // change writes them again.
    (void)Save();
}

bool ProfileManager::Save()
{
    return _jsonDataManager.SaveData(_profileData->SavingsFilePath(), *_profileData);
}

bool ProfileManager::SaveTogether(const std::function<void(PlayerData&)>& change)
{
    // If change sets both stars and diamonds, OnSet is raised twice but the file is written once.
    // When no value really changed, nothing is written and the answer is true.
    ChangeUnsaved(change);
    const bool changed = _changedWhileHeld;
    _changedWhileHeld = false;
    return !changed || Save();
}

void ProfileManager::ChangeUnsaved(const std::function<void(PlayerData&)>& change)
{
    _savesHeld = true;
    // Clears a note left by an earlier unsaved change, which would otherwise make the next
    // SaveTogether write without need.
    _changedWhileHeld = false;
    try
    {
        change(*_profileData);
    }
    catch (...)
    {
        // Without this, an exception from change would leave saves held, and later changes would
        // not be written.
        _savesHeld = false;
        throw;
    }
    _savesHeld = false;
}

void ProfileManager::OnLevelFinished(const Signals::LevelFinishSignal& signal)
{
    if (!signal.IsWin)
    {
        return;
    }
    const int index = _profileData->LevelIndex();
    if (index == std::numeric_limits<int>::max())
    {
        // One more would wrap around to the most negative index; the index stays at the top.
        engine::Log::Warning("[ProfileManager] the level index is at its largest value, " +
                             std::to_string(index) + ", and is not raised past it");
        return;
    }
    _profileData->SetLevelIndex(index + 1);
}

void ProfileManager::ResetData()
{
    // The reset runs through the setters, so it is saved before the signal goes out and listeners
    // see the new values.
    _profileData->Reset();
    _signalBus.TryFire(Signals::ResetPlayerDataSignal());
}

// This also lowers a higher index: 20 becomes 15. At 15 already, nothing is raised or saved.
void ProfileManager::SetMaxLevel() { _profileData->SetLevelIndex(MAX_LEVEL_INDEX); }

void ProfileManager::SignalsSubscribe() { _signalBus.Subscribe(this, &ProfileManager::OnLevelFinished); }
void ProfileManager::SignalsUnsubscribe() { _signalBus.Unsubscribe(this, &ProfileManager::OnLevelFinished); }
void ProfileManager::Dispose() { SignalsUnsubscribe(); }

} // namespace Core::Profile
