#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Forward.h"

namespace Core::Game::Play::UI
{

// Makes the icon of an ingredient under a given parent, from the current level's icon templates.
class IngredientViewSpawner final
{
public:
    using Dependencies = engine::di::Deps<Configs::LevelDataProvider&>;

    explicit IngredientViewSpawner(Configs::LevelDataProvider& levelDataProvider)
        : _levelDataProvider(levelDataProvider)
    {
    }
    IngredientViewSpawner(const IngredientViewSpawner&) = delete;
    IngredientViewSpawner& operator=(const IngredientViewSpawner&) = delete;

    [[nodiscard]] Configs::LevelDataProvider& LevelDataProvider() const { return _levelDataProvider; }

    // Instantiates the first icon template of the current level for type under root, in root's
    // local space, and completes with the icon once it exists. Fails when the level has no icon
    // for the type, when root is gone, or when the template cannot be made.
    engine::Task<engine::GameObject*> SpawnIngredient(Configs::IngredientType type,
                                                      engine::Handle<engine::Transform> root);

private:
    Configs::LevelDataProvider& _levelDataProvider;
};

} // namespace Core::Game::Play::UI
