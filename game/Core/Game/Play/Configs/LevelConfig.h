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

    // Refuses levels the rules of play cannot run: a level without guest view templates brings
    // no guest, and a level time that is not above 0 ends the level before it starts. Fails
    // through the context, naming the file, the path and the level's index.
    void Validate(engine::assets::ReadContext& context) const;
    // Refuses a level whose orders name an ingredient that none of the given producers makes:
    // no guest could be served that order, and the level could never be won.
    void ValidateOrdersAgainst(const std::vector<IngredientType>& produced,
                               engine::assets::ReadContext& context) const;

private:
    std::vector<std::shared_ptr<LevelData>> _levelDatas;
};

} // namespace Core::Game::Play::Configs

// A level table is validated whenever it is read.
template <> struct engine::assets::FieldCodec<Core::Game::Play::Configs::LevelConfig>
{
    static void Read(const nlohmann::json& value, Core::Game::Play::Configs::LevelConfig& out,
                     ReadContext& context);
};
