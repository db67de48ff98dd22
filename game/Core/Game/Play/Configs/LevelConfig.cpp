#include "game/Core/Game/Play/Configs/LevelConfig.h"

#include "engine/assets/ReadContext.h"

#include <string>

namespace Core::Game::Play::Configs
{

void LevelConfig::Validate(engine::assets::ReadContext& context) const
{
    auto levels = context.Enter("_levelDatas");
    for (std::size_t index = 0; index < _levelDatas.size(); ++index)
    {
        const auto& level = _levelDatas[index];
        if (level != nullptr && level->GuestViewTemplates().empty())
        {
            auto at = context.Enter(index);
            auto views = context.Enter("_viewsData");
            auto templates = context.Enter("GuestViewTemplates");
            context.Fail("level " + std::to_string(index) +
                         " has no guest view templates; a level needs at least one to bring its guests");
        }
    }
}

} // namespace Core::Game::Play::Configs

void engine::assets::FieldCodec<Core::Game::Play::Configs::LevelConfig>::Read(
    const nlohmann::json& value, Core::Game::Play::Configs::LevelConfig& out, ReadContext& context)
{
    static const TypeRegistrar<Core::Game::Play::Configs::LevelConfig> registrar = []
    {
        TypeRegistrar<Core::Game::Play::Configs::LevelConfig> r;
        Core::Game::Play::Configs::LevelConfig::RegisterType(r);
        return r;
    }();
    ReadFields(registrar.Fields(), &out, value, context);
    out.Validate(context);
}
