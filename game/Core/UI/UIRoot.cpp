/*
 * Binds the tutorial overlay object to its scene field and hands out its transform, throwing with
 * the component's object path when none is set.
 */
#include "game/Core/UI/UIRoot.h"

#include "engine/assets/TypeRegistrar.h"

#include <stdexcept>

namespace Core::UI
{

engine::Transform& UIRoot::TutorialRoot() const
{
    // The handle is read on each call, so no pointer is kept between calls.
    engine::GameObject* root = _tutorialRoot.Get();
    if (root == nullptr)
    {
        throw std::logic_error("the UIRoot on '" + GameObject().Path() +
                               "' has no TutorialRoot; set it in the scene file");
    }
    return root->Transform();
}

void UIRoot::RegisterType(engine::assets::TypeRegistrar<UIRoot>& type)
{
    type.Field("TutorialRoot", &UIRoot::_tutorialRoot);
}

} // namespace Core::UI
