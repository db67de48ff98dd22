#pragma once

namespace Core::UI
{

// Makes the components of the UI framework, the shared widgets, the coin effect and the
// tutorial overlay known to scene and template files, under their class names.
class UIComponentTypes
{
public:
    static void Register();
};

} // namespace Core::UI
