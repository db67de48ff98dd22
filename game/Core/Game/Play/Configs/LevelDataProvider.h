#pragma once

#include "engine/di/Forward.h"
#include "game/Core/Game/Play/Configs/LevelConfig.h"
#include "game/Core/Profile/Forward.h"

namespace Core::Game::Play::Configs
{

// Picks the level to play from the saved level index; nothing is cached, so both answers
// follow the profile.
class LevelDataProvider final
{
public:
    using Dependencies = engine::di::Deps<const Configs::LevelConfig&, Profile::ProfileManager&>;

    LevelDataProvider(const Configs::LevelConfig& levelConfig, Profile::ProfileManager& profileManager)
        : _levelConfig(levelConfig), _profileManager(profileManager)
    {
    }
    LevelDataProvider(const LevelDataProvider&) = delete;
    LevelDataProvider& operator=(const LevelDataProvider&) = delete;

    [[nodiscard]] const Configs::LevelConfig& LevelConfig() const { return _levelConfig; }
    [[nodiscard]] Profile::ProfileManager& ProfileManager() const { return _profileManager; }

    // The saved level index, limited to the last configured level (-1 without levels).
    [[nodiscard]] int LevelIndex() const;
    // The level at LevelIndex. Throws engine::ArgumentOutOfRangeError without levels.
    [[nodiscard]] const Configs::LevelData& LevelData() const;

private:
    const Configs::LevelConfig& _levelConfig;
    Profile::ProfileManager& _profileManager;
};

} // namespace Core::Game::Play::Configs
