#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::assets
{
template <class T> class TypeRegistrar;
}

namespace Core::UI
{

// The scene's parent of every view. Its TutorialRoot is the overlay under which a tutorial
// moves the objects it highlights.
class UIRoot : public engine::Component
{
public:
    // Throws when the scene file sets none.
    [[nodiscard]] engine::Transform& TutorialRoot() const;

    static void RegisterType(engine::assets::TypeRegistrar<UIRoot>& type);

private:
    engine::Handle<engine::GameObject> _tutorialRoot;
};

} // namespace Core::UI
