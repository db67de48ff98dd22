#include "game/Core/UI/UIComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Game/UI/Common/ButtonTapAnimation.h"
#include "game/Core/Game/UI/Common/StateViewActivity.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"
#include "game/Core/Game/UI/VFX/FlyingConsumable.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"
#include "game/Core/UI/UIRoot.h"

namespace Core::UI
{

void UIComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    ComponentRegistry::Register<Camera::UICamera>("UICamera");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    // Both scenes fit their canvas to the screen's shape with it.
    ComponentRegistry::Register<CanvasScalerAspectAdjuster>("CanvasScalerAspectAdjuster");
    ComponentRegistry::Register<Elements::Base::ViewBase>("ViewBase");
    ComponentRegistry::Register<Elements::Screen::ScreenView>("ScreenView");
    ComponentRegistry::Register<Game::Play::Tutorial::TutorialSceneData>("TutorialSceneData");
    ComponentRegistry::Register<Game::Play::Tutorial::TutorialObjectTag>("TutorialObjectTag");
    ComponentRegistry::Register<Game::Play::Tutorial::TutorialTagObjectFinder>("TutorialTagObjectFinder");
    ComponentRegistry::Register<Game::UI::Common::ButtonTapAnimation>("ButtonTapAnimation");
    ComponentRegistry::Register<Game::UI::Common::StateViewActivity>("StateViewActivity");
    ComponentRegistry::Register<Game::UI::Common::StateViewContainer>("StateViewContainer");
    ComponentRegistry::Register<Game::UI::VFX::FlyingConsumable>("FlyingConsumable");
    ComponentRegistry::Register<Game::UI::VFX::FlyingConsumablePanelReceiver>("FlyingConsumablePanelReceiver");
}

} // namespace Core::UI
