/*
 * Expands the component table into the name and type lists, and stops the build when a row's index
 * differs from its position.
 */
#include "game/Sources/Generated/Game/GameComponentsLookup.h"

namespace
{

// Every row's index must be its position in the table, which the entity's slots rely on.
enum class GameComponentsPosition : int
{
// Enumerators count up from 0 in row order, so PlayECSClearedContainer, the second row, gets 1.
#define GAME_COMPONENTS_POSITION(Index, Name, ...) Name,
    GAME_COMPONENTS(GAME_COMPONENTS_POSITION)
#undef GAME_COMPONENTS_POSITION
};

// Inserting a row without renumbering the ones after it fails here.
#define GAME_COMPONENTS_CHECK(Index, Name, ...)                                                              \
    static_assert(static_cast<int>(GameComponentsPosition::Name) == Index,                                   \
                  "row " #Name " is out of index order");
GAME_COMPONENTS(GAME_COMPONENTS_CHECK)
#undef GAME_COMPONENTS_CHECK

} // namespace

const std::vector<std::string>& GameComponentsLookup::componentNames()
{
// The row's name becomes a string literal, so entry 6 is "PlayECSGuestOrder".
#define GAME_COMPONENTS_NAME(Index, Name, ...) #Name,
    static const std::vector<std::string> names{GAME_COMPONENTS(GAME_COMPONENTS_NAME)};
#undef GAME_COMPONENTS_NAME
    return names;
}

const std::vector<std::type_index>& GameComponentsLookup::componentTypes()
{
#define GAME_COMPONENTS_TYPE(Index, Name, readName, Class, ...) std::type_index(typeid(Class)),
    static const std::vector<std::type_index> types{GAME_COMPONENTS(GAME_COMPONENTS_TYPE)};
#undef GAME_COMPONENTS_TYPE
    return types;
}
