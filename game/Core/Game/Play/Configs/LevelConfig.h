#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Play/Configs/LevelData/LevelData.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::Configs
{

// The authored levels in play order; index 0 is the first level.
class LevelConfig
{
public:
    [[nodiscard]] const std::vector<std::shared_ptr<LevelData>>& LevelDatas() const { return _levelDatas; }

    static void RegisterType(engine::assets::TypeRegistrar<LevelConfig>& type)
    {
        type.Field("_levelDatas", &LevelConfig::_levelDatas);
    }

private:
    std::vector<std::shared_ptr<LevelData>> _levelDatas;
};

} // namespace Core::Game::Play::Configs
