/*
 * Reads the level table from JSON and checks it in two stages. Read fills the fields and runs
 * Validate at once, while ValidateOrdersAgainst is a separate call, because it needs the list of
 * produced ingredients from its caller. Both checks walk the levels by index, skip null entries
 * and report the path of the faulty value through the read context.
 */
#include "game/Core/Game/Play/Configs/LevelConfig.h"

#include "engine/assets/ReadContext.h"
#include "game/Core/Game/Play/Configs/IngredientTypeNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
        // Written as a negated condition so that NaN is refused too, since it fails the comparison
        // with 0; infinity passes that comparison and is caught by isfinite.
        if (level != nullptr && !(level->LevelTimer() > 0.0f && std::isfinite(level->LevelTimer())))
        {
            auto at = context.Enter(index);
            auto timer = context.Enter("_levelTimer");
            context.Fail("level " + std::to_string(index) + " needs a level time above 0 seconds, not " +
                         fmt::format("{}", level->LevelTimer()));
        }
    }
}

void LevelConfig::ValidateOrdersAgainst(const std::vector<IngredientType>& produced,
                                        engine::assets::ReadContext& context) const
{
    auto levels = context.Enter("_levelDatas");
    for (std::size_t index = 0; index < _levelDatas.size(); ++index)
    {
        if (_levelDatas[index] == nullptr)
        {
            continue;
        }
        const auto& orders = _levelDatas[index]->Orders();
        for (std::size_t order = 0; order < orders.size(); ++order)
        {
            const auto& ingredients = *orders[order]->Ingredients;
            for (std::size_t i = 0; i < ingredients.size(); ++i)
            {
                // With an empty produced list, the first ingredient ordered is already refused; a
                // level without orders passes.
                if (std::find(produced.begin(), produced.end(), ingredients[i]) != produced.end())
                {
                    continue;
                }
                // The steps spell out the path to the ingredient, for example _levelDatas, 2,
                // _ordersData, Orders, 0, Ingredients, 1 for the second ingredient of the third
                // level's first order.
                auto at = context.Enter(index);
                auto data = context.Enter("_ordersData");
                auto list = context.Enter("Orders");
                auto item = context.Enter(order);
                auto member = context.Enter("Ingredients");
                auto element = context.Enter(i);
                context.Fail("level " + std::to_string(index) + " orders " + ToString(ingredients[i]) +
                             ", which no producer of the location makes");
            }
        }
    }
}

} // namespace Core::Game::Play::Configs

void engine::assets::FieldCodec<Core::Game::Play::Configs::LevelConfig>::Read(
    const nlohmann::json& value, Core::Game::Play::Configs::LevelConfig& out, ReadContext& context)
{
    // Built on the first read and shared by later ones, as the field list does not change.
    static const TypeRegistrar<Core::Game::Play::Configs::LevelConfig> registrar = [] {
        TypeRegistrar<Core::Game::Play::Configs::LevelConfig> r;
        Core::Game::Play::Configs::LevelConfig::RegisterType(r);
        return r;
    }();
    ReadFields(registrar.Fields(), &out, value, context);
    // Has to come after ReadFields, since it judges the values just filled in.
    out.Validate(context);
}
