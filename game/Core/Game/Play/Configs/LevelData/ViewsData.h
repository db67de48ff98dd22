#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Play/Configs/LevelData/IngredientView.h"

#include <vector>

namespace Core::Game::Play::Configs
{

// The view templates a level uses: its guests and the icon of each ingredient.
class ViewsData
{
public:
    std::vector<engine::assets::AssetReference> GuestViewTemplates;
    std::vector<IngredientView> IngredientViews;

    static void RegisterType(engine::assets::TypeRegistrar<ViewsData>& type)
    {
        type.Field("GuestViewTemplates", &ViewsData::GuestViewTemplates)
            .Field("IngredientViews", &ViewsData::IngredientViews);
    }
};

} // namespace Core::Game::Play::Configs
