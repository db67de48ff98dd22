/*
 * Checks the icon lookup on two tables: a small one written here, which pins the rule for
 * duplicate and absent types, and the game's own, which must agree with the game's location table.
 */
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Home::Configs::IngredientUnlockingIconsConfig;
using Core::Game::Home::Configs::IngredientUnlockingIconsConfigItem;
using Core::Game::Play::Configs::IngredientType;

IngredientUnlockingIconsConfigItem Row(IngredientType type, const char* glyph)
{
    IngredientUnlockingIconsConfigItem item;
    item.type = type;
    item.sprite = engine::ui::Sprite::FromEmoji(glyph);
    return item;
}

TEST(IngredientUnlockingIconsConfigTests, GetIconAnswersTheFirstRowOfTheTypeAndRefusesAMissingOne)
{
    // Cake has two rows with different glyphs, so getting the first glyph back shows that an
    // earlier row wins over a later duplicate.
    const IngredientUnlockingIconsConfig config({Row(IngredientType::Cake, "🍰"),
                                                 Row(IngredientType::Croissant, "🥐"),
                                                 Row(IngredientType::Cake, "🎂")});
    EXPECT_EQ(config.GetIcon(IngredientType::Cake), engine::ui::Sprite::FromEmoji("🍰"));
    EXPECT_EQ(config.GetIcon(IngredientType::Croissant), engine::ui::Sprite::FromEmoji("🥐"));
    EXPECT_THROW((void)config.GetIcon(IngredientType::Espresso), engine::InvalidOperationError);
}

TEST(IngredientUnlockingIconsConfigTests, TheAuthoredTableHasARowForEveryProducerThatCanUnlockNext)
{
    const auto icons = Core::Game::GameEntry::LoadIngredientUnlockingIconsConfig();
    const auto location = Core::Game::GameEntry::LoadLocationConfig();
    for (const auto& producer : location->ProducerDatas())
    {
        // A producer with unlock level 0 is available from the start and never comes up as the
        // next unlock, so the table may do without a row for it.
        if (producer->UnlockLevel() > 0)
        {
            EXPECT_NO_THROW((void)icons->GetIcon(producer->Type())) << producer->ID();
        }
    }
}

} // namespace
