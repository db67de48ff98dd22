#include "game/Core/Profile/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Core::Profile
{

bool PlayerData::IsTutorialShown(const std::string& tutorialID) const
{
    return _shownTutorials != nullptr &&
           std::find(_shownTutorials->begin(), _shownTutorials->end(), tutorialID) != _shownTutorials->end();
}

void PlayerData::SaveShownTutorial(const std::string& tutorialID)
{
    // A file may hold null for the list; the first tutorial shown then starts a new one
    // instead of failing.
    if (_shownTutorials == nullptr)
    {
        _shownTutorials = std::make_shared<TutorialList>();
    }
    _shownTutorials->push_back(tutorialID);
    OnSet.Raise();
}

void PlayerData::AddCreditedPurchase(const std::string& transactionId)
{
    _creditedPurchases.push_back(transactionId);
    OnSet.Raise();
}

void PlayerData::RemoveCreditedPurchases(const std::function<bool(const std::string&)>& keep)
{
    if (std::erase_if(_creditedPurchases, [&keep](const std::string& id) { return !keep(id); }) > 0)
    {
        OnSet.Raise();
    }
}

void PlayerData::Reset()
{
    SetLevelIndex(0);
    SetStars(0);
    SetDiamonds(0);
    SetSoundsVolume(0.3f);
    SetMusicVolume(0.25f);
    SetShownTutorials(std::make_shared<TutorialList>());
}

std::vector<std::string> PlayerData::BringIntoRange()
{
    std::vector<std::string> changed;
    if (_levelIndex < 0)
    {
        // Levels are counted from 0: a negative index would unlock no producer and name no level.
        changed.push_back("\"LevelIndex\" " + std::to_string(_levelIndex) + " is below 0; 0 is used");
        _levelIndex = 0;
    }
    // A balance below 0 can only come from an edited or broken file: shown as it is, it would
    // read as a debt, and a pack bought on it would still leave the player with nothing.
    BringBalanceToZero("Stars", _stars, changed);
    BringBalanceToZero("Diamonds", _diamonds, changed);
    // The audio sources take a volume between silence (0) and full (1).
    BringVolumeIntoRange("SoundsVolume", _soundsVolume, changed);
    BringVolumeIntoRange("MusicVolume", _musicVolume, changed);
    return changed;
}

void PlayerData::BringBalanceToZero(const char* member, int& balance, std::vector<std::string>& changed)
{
    if (balance >= 0)
    {
        return;
    }
    changed.push_back(std::string("\"") + member + "\" " + std::to_string(balance) +
                      " is below 0; 0 is used");
    balance = 0;
}

void PlayerData::BringVolumeIntoRange(const char* member, float& volume, std::vector<std::string>& changed)
{
    if (volume >= 0.0f && volume <= 1.0f)
    {
        return;
    }
    // Not a number compares false both ways and is taken as silence, which cannot surprise.
    const float used = volume > 1.0f ? 1.0f : 0.0f;
    changed.push_back(std::string("\"") + member + "\" " + fmt::format("{}", volume) +
                      " is outside 0 to 1; " + fmt::format("{}", used) + " is used");
    volume = used;
}

} // namespace Core::Profile
