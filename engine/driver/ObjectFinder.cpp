/*
 * Searches the loaded scenes depth first for the first active object whose own name and nearest
 * ancestors' names match the segments of a path.
 */
#include "engine/driver/ObjectFinder.h"

#include "engine/core/Runtime.h"

#include <vector>

namespace engine::driver
{

namespace
{
// The text after the last slash is always pushed, so the result has at least one part.
std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path)
    {
        if (c == '/')
        {
            parts.push_back(current);
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

GameObject* Search(GameObject& object, const std::string& path)
{
    // Returning here skips the whole subtree, not just this object.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return nullptr;
    }
    if (ObjectFinder::PathEndsWith(object, path))
    {
        return &object;
    }
    for (const auto& child : object.Children())
    {
        if (GameObject* found = Search(*child, path))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace

bool ObjectFinder::PathEndsWith(const GameObject& object, const std::string& path)
{
    const auto parts = Split(path);
    const GameObject* current = &object;
    // Compares from the last segment upwards: for 'Menu/StartButton' the object must be named
    // StartButton and its parent Menu. Running out of parents before segments is no match.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    {
        if (current == nullptr || current->Name() != *it)
        {
            return false;
        }
        current = current->Parent();
    }
    return true;
}

GameObject* ObjectFinder::FindActive(const std::string& path)
{
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (GameObject* root : scene->RootObjects())
        {
            if (GameObject* found = Search(*root, path))
            {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace engine::driver
