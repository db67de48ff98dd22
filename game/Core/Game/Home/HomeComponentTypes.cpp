#include "game/Core/Game/Home/HomeComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Home/Installers/HomeSceneInstaller.h"
#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"

namespace Core::Game::Home
{

void HomeComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    ComponentRegistry::Register<Installers::HomeSceneInstaller>("HomeSceneInstaller");
    ComponentRegistry::Register<UI::HUD::HomeHUDView>("HomeHUDView");
    ComponentRegistry::Register<CanvasScalerAspectAdjuster>("CanvasScalerAspectAdjuster");
}

} // namespace Core::Game::Home
