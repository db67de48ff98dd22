/*
 * Finds the unlock icon of an ingredient by a linear scan of the authored rows.
 */
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"

#include "engine/core/Exceptions.h"

#include <string>

namespace Core::Game::Home::Configs
{

const engine::ui::Sprite& IngredientUnlockingIconsConfig::GetIcon(Play::Configs::IngredientType type) const
{
    for (const auto& item : _items)
    {
        if (item.Type() == type)
        {
            // A reference into _items, not a copy: it stays valid only while this config lives and
            // its rows are not replaced.
            return item.Sprite();
        }
    }
    throw engine::InvalidOperationError("IngredientUnlockingIconsConfig has no row for the ingredient type " +
                                        std::to_string(static_cast<int>(type)) +
                                        "; add one to the unlock icons asset");
}

} // namespace Core::Game::Home::Configs
