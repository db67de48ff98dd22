#include "game/Core/Profile/PlayerData.h"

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
    return changed;
}

} // namespace Core::Profile
