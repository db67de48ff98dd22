/*
 * Turns the saved level index into a level record, reading the profile and the config anew on each
 * call.
 */
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Profile/ProfileManager.h"

namespace Core::Game::Play::Configs
{

int LevelDataProvider::LevelIndex() const
{
    const int count = static_cast<int>(_levelConfig.LevelDatas().size());
    const int saved = _profileManager.ProfileData()->LevelIndex();
    // With 3 levels a saved 5 gives 2. Without levels a saved 0 gives -1, which LevelData refuses.
    // A negative saved index passes through unchanged.
    return saved < count ? saved : count - 1;
}

const LevelData& LevelDataProvider::LevelData() const
{
    const int index = LevelIndex();
    const auto& levels = _levelConfig.LevelDatas();
    if (index < 0 || index >= static_cast<int>(levels.size()) ||
        levels[static_cast<std::size_t>(index)] == nullptr)
    {
        throw engine::ArgumentOutOfRangeError("index", std::to_string(index) + " (the LevelConfig has " +
                                                           std::to_string(levels.size()) + " levels)");
    }
    return *levels[static_cast<std::size_t>(index)];
}

} // namespace Core::Game::Play::Configs
