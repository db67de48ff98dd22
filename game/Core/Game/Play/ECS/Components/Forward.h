#pragma once

#include "engine/core/Forward.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Forward.h"

// The types that the component fields name and that other modules define. The components only
// hold references to such objects, so these declarations are all they need.

class GameEntity;
