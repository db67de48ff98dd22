#pragma once

#include "game/Sources/Generated/Game/Components/GameComponentsTable.h"

#include <string>
#include <typeindex>
#include <vector>

// The component table of the Game world: one index constant per component, the count, and the
// names and classes in index order (built once, on first use).
class GameComponentsLookup
{
public:
#define GAME_COMPONENTS_LOOKUP_INDEX(Index, Name, ...) static constexpr int Name = Index;
    GAME_COMPONENTS(GAME_COMPONENTS_LOOKUP_INDEX)
#undef GAME_COMPONENTS_LOOKUP_INDEX

#define GAME_COMPONENTS_LOOKUP_COUNT(...) +1
    static constexpr int TotalComponents = 0 GAME_COMPONENTS(GAME_COMPONENTS_LOOKUP_COUNT);
#undef GAME_COMPONENTS_LOOKUP_COUNT

    [[nodiscard]] static const std::vector<std::string>& componentNames();
    [[nodiscard]] static const std::vector<std::type_index>& componentTypes();
};
