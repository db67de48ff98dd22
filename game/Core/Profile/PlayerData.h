#pragma once

#include "engine/core/Event.h"
#include "engine/json/JsonRecord.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Core::Profile
{

// The saved player profile: volumes, the next level, the two balances and the tutorials shown.
// Every effective change raises OnSet, which the profile service answers with a save.
class PlayerData
{
public:
    using TutorialList = std::vector<std::string>;

    PlayerData() = default;
    virtual ~PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // The file's path relative to the persistent data directory.
    [[nodiscard]] virtual std::string SavingsFilePath() const { return "/playerProfile.json"; }

    [[nodiscard]] float SoundsVolume() const { return _soundsVolume; }
    void SetSoundsVolume(float value) { Set(_soundsVolume, value); }
    [[nodiscard]] float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value) { Set(_musicVolume, value); }
    [[nodiscard]] int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int value) { Set(_levelIndex, value); }
    [[nodiscard]] int Stars() const { return _stars; }
    void SetStars(int value) { Set(_stars, value); }
    [[nodiscard]] int Diamonds() const { return _diamonds; }
    void SetDiamonds(int value) { Set(_diamonds, value); }
    // The list itself: it is compared by identity, so setting the list it already holds
    // raises nothing while any other list does. Empty after a file held null.
    [[nodiscard]] const std::shared_ptr<TutorialList>& ShownTutorials() const { return _shownTutorials; }
    void SetShownTutorials(std::shared_ptr<TutorialList> value) { Set(_shownTutorials, std::move(value)); }

    // The store transactions of purchases whose credit is saved here while the store has not yet
    // recorded them confirmed. A purchase handed in again with one of these IDs is confirmed
    // without being credited a second time. Written to the file only while it is not empty.
    [[nodiscard]] const std::vector<std::string>& CreditedPurchases() const { return _creditedPurchases; }
    // Appends a transaction and raises OnSet.
    void AddCreditedPurchase(const std::string& transactionId);
    // Removes the transactions for which keep answers false; raises OnSet when any went.
    void RemoveCreditedPurchases(const std::function<bool(const std::string&)>& keep);

    [[nodiscard]] bool IsTutorialShown(const std::string& tutorialID) const;
    // Appends the ID, also when it is already there, and raises OnSet.
    void SaveShownTutorial(const std::string& tutorialID);
    // The values of a reset profile, each through its setter. The credited purchases stay: they
    // record what the store has yet to confirm, which a reset does not change.
    void Reset();
    // Brings values that a file may hold outside their range back into it (a level index or a
    // balance below 0 becomes 0, a volume outside 0 to 1 the nearest end), without raising OnSet;
    // answers one line per value changed, naming the member.
    [[nodiscard]] std::vector<std::string> BringIntoRange();

    // Raised after every effective change; not saved.
    engine::Event<> OnSet;

private:
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        return std::tuple{
            engine::JsonMember("SoundsVolume", &PlayerData::_soundsVolume),
            engine::JsonMember("MusicVolume", &PlayerData::_musicVolume),
            engine::JsonMember("LevelIndex", &PlayerData::_levelIndex),
            engine::JsonMember("Stars", &PlayerData::_stars),
            engine::JsonMember("Diamonds", &PlayerData::_diamonds),
            engine::JsonMember("ShownTutorials", &PlayerData::_shownTutorials),
            engine::JsonMemberOmittedWhenEmpty("CreditedPurchases", &PlayerData::_creditedPurchases)};
    }

    static void BringBalanceToZero(const char* member, int& balance, std::vector<std::string>& changed);
    static void BringVolumeIntoRange(const char* member, float& volume, std::vector<std::string>& changed);

    template <class T> void Set(T& field, T value)
    {
        // Numbers compare by value, the list by identity (shared_ptr compares the pointers).
        if (field == value)
        {
            return;
        }
        field = std::move(value);
        OnSet.Raise();
    }

    float _soundsVolume = 1.0f;
    float _musicVolume = 1.0f;
    int _levelIndex = 0;
    int _stars = 0;
    int _diamonds = 0;
    std::shared_ptr<TutorialList> _shownTutorials = std::make_shared<TutorialList>();
    std::vector<std::string> _creditedPurchases;
};

} // namespace Core::Profile
