#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/ui/Sprite.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"

namespace Core::Game::Home::Configs
{

// One row of the unlock icons: an ingredient and the icon the Home HUD shows while its
// producer is the next to unlock.
class IngredientUnlockingIconsConfigItem
{
public:
    [[nodiscard]] Play::Configs::IngredientType Type() const { return type; }
    [[nodiscard]] const engine::ui::Sprite& Sprite() const { return sprite; }

    static void RegisterType(engine::assets::TypeRegistrar<IngredientUnlockingIconsConfigItem>& registrar)
    {
        registrar.Field("type", &IngredientUnlockingIconsConfigItem::type)
            .Field("sprite", &IngredientUnlockingIconsConfigItem::sprite);
    }

    // The authored fields keep their file names.
    Play::Configs::IngredientType type = Play::Configs::IngredientType::Cup;
    engine::ui::Sprite sprite;
};

} // namespace Core::Game::Home::Configs
