/*
 * Looks up the icon template for an ingredient type in the current level's data and instantiates
 * it under the caller's parent, throwing when the template or the parent is missing.
 */
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "game/Core/Game/Play/Configs/IngredientTypeNames.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"

#include <string>

namespace Core::Game::Play::UI
{

engine::Task<engine::GameObject*>
IngredientViewSpawner::SpawnIngredient(Configs::IngredientType type, engine::Handle<engine::Transform> root)
{
    // Stays null when the loop finds no match, which is how a missing entry is told apart below.
    const engine::assets::AssetReference* iconTemplate = nullptr;
    for (const auto& view : _levelDataProvider.LevelData().IngredientViews())
    {
        if (view.Type == type)
        {
            iconTemplate = &view.Template;
            // Stopping here makes the first entry win when a type is listed twice.
            break;
        }
    }
    if (iconTemplate == nullptr)
    {
        throw engine::InvalidOperationError("level " + std::to_string(_levelDataProvider.LevelIndex()) +
                                            " has no icon template for the ingredient " +
                                            Configs::ToString(type) + "; add one to its IngredientViews");
    }
    // Without its parent the icon would land at the scene's root, far from any guest or container.
    engine::Transform* parent = root.Get();
    if (parent == nullptr)
    {
        throw engine::InvalidOperationError("the parent of the " + Configs::ToString(type) + " icon is gone");
    }
    // The parent was resolved from its handle just above, with no suspension in between, so the
    // null check still holds when this call starts.
    co_return co_await engine::assets::AssetLoader::InstantiateAsync(*iconTemplate, parent);
}

} // namespace Core::Game::Play::UI
