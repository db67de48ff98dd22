/*
 * Pairs an ingredient type with the asset reference of its view template and registers both as
 * authored fields, so that a level's views can list one entry per ingredient.
 */
#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeRegistrar.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"

namespace Core::Game::Play::Configs
{

// The icon view template of one ingredient.
class IngredientView
{
public:
    IngredientType Type = IngredientType::Cup;
    engine::assets::AssetReference Template;

    static void RegisterType(engine::assets::TypeRegistrar<IngredientView>& type)
    {
        type.Field("Type", &IngredientView::Type).Field("Template", &IngredientView::Template);
    }
};

} // namespace Core::Game::Play::Configs
