#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

namespace Core::Game::Play::Tutorial
{

// Marks an object that a tutorial step can highlight: the step's tag, the button whose next
// click completes the step and the hint bubble shown beside the object during the step.
class TutorialObjectTag : public engine::Component
{
public:
    std::string TagID;
    engine::Handle<engine::ui::Button> Button;
    engine::Handle<engine::GameObject> TutorialBubble;

    static void RegisterType(engine::assets::TypeRegistrar<TutorialObjectTag>& type);
};

} // namespace Core::Game::Play::Tutorial
