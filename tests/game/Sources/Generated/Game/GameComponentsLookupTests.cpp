/*
 * Pins the component tables: their size, the sorting of the names, and the agreement of each index
 * constant with the name at its place. The input table is expected to be empty. Adding, removing
 * or renaming a component can shift the indexes after it, so the count, the sampled entry and the
 * rows have to be changed together.
 */
#include "game/Sources/Generated/Game/GameComponentsLookup.h"
#include "game/Sources/Generated/Input/InputComponentsLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

namespace
{

TEST(GameComponentsLookupTests, TheTableHasEighteenComponentsInOrdinalNameOrder)
{
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 18);
    EXPECT_EQ(InputComponentsLookup::TotalComponents, 0);
    EXPECT_TRUE(InputComponentsLookup::componentNames().empty());
    EXPECT_TRUE(InputComponentsLookup::componentTypes().empty());

    const auto& names = GameComponentsLookup::componentNames();
    ASSERT_EQ(names.size(), 18u);
    ASSERT_EQ(GameComponentsLookup::componentTypes().size(), 18u);
    // Ordinal order goes by character code at the first difference: PlayECSHorizontalMovable
    // precedes PlayECSHorizontalMoving because 'a' comes before 'i'.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()))
        << "an index is the name's place in ordinal order";
    // Counting from 0, index 3 follows ArrivedGuest, ClearedContainer and CollectedIngredient.
    // Reading the name and the type at the same index shows that the two tables agree there.
    EXPECT_EQ(names[3], "PlayECSDishesAssembledDish");
    EXPECT_EQ(GameComponentsLookup::componentTypes()[3],
              std::type_index(typeid(Play::ECS::Dishes::AssembledDishComponent)));
}

TEST(GameComponentsLookupTests, EveryConstantIsItsNamesIndex)
{
    // A row's position is its expected index, so a new component goes in at its sorted place and
    // not at the end.
    const std::pair<int, const char*> rows[] = {
        {GameComponentsLookup::PlayECSArrivedGuest, "PlayECSArrivedGuest"},
        {GameComponentsLookup::PlayECSClearedContainer, "PlayECSClearedContainer"},
        {GameComponentsLookup::PlayECSCollectedIngredient, "PlayECSCollectedIngredient"},
        {GameComponentsLookup::PlayECSDishesAssembledDish, "PlayECSDishesAssembledDish"},
        {GameComponentsLookup::PlayECSDishesCollectedDish, "PlayECSDishesCollectedDish"},
        {GameComponentsLookup::PlayECSEntityView, "PlayECSEntityView"},
        {GameComponentsLookup::PlayECSGuestOrder, "PlayECSGuestOrder"},
        {GameComponentsLookup::PlayECSGuestView, "PlayECSGuestView"},
        {GameComponentsLookup::PlayECSHorizontalMovable, "PlayECSHorizontalMovable"},
        {GameComponentsLookup::PlayECSHorizontalMoving, "PlayECSHorizontalMoving"},
        {GameComponentsLookup::PlayECSIngredient, "PlayECSIngredient"},
        {GameComponentsLookup::PlayECSIngredientContainerView, "PlayECSIngredientContainerView"},
        {GameComponentsLookup::PlayECSIngredientProducerView, "PlayECSIngredientProducerView"},
        {GameComponentsLookup::PlayECSLevelTimer, "PlayECSLevelTimer"},
        {GameComponentsLookup::PlayECSOrderedGuest, "PlayECSOrderedGuest"},
        {GameComponentsLookup::PlayECSServedGuest, "PlayECSServedGuest"},
        {GameComponentsLookup::PlayECSSpawnIngredientViews, "PlayECSSpawnIngredientViews"},
        {GameComponentsLookup::PlayECSStartHorizontalMovement, "PlayECSStartHorizontalMovement"},
    };
    // The bound is the number of rows and has to change with them, or the loop would skip rows or
    // read past the array.
    for (int i = 0; i < 18; ++i)
    {
        EXPECT_EQ(rows[i].first, i) << rows[i].second;
        EXPECT_EQ(GameComponentsLookup::componentNames()[static_cast<std::size_t>(i)], rows[i].second);
    }
}

} // namespace
