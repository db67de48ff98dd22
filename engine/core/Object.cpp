/*
 * Filters out null and repeated requests before the virtual RequestDestroy runs.
 */
#include "engine/core/Object.h"

namespace engine
{

void Object::Destroy(Object* object)
{
    if (object == nullptr || object->_destroyRequested || object->IsDestroyed())
    {
        return;
    }
    // Set first, so a nested Destroy of this object returns early.
    object->_destroyRequested = true;
    object->RequestDestroy();
}

} // namespace engine
