#include "engine/assets/ReadContext.h"

#include "engine/assets/AssetError.h"

namespace engine::assets
{

ReadContext::ReadContext(std::string file, ObjectLookup objects)
    : _file(std::move(file)), _objects(std::move(objects))
{
}

std::string ReadContext::Path() const
{
    if (_path.empty())
    {
        return "/";
    }
    std::string path;
    for (const auto& segment : _path)
    {
        path += "/" + segment;
    }
    return path;
}

void ReadContext::Fail(std::string_view message) const
{
    throw AssetError(_file + ": " + Path() + ": " + std::string(message));
}

GameObject& ReadContext::ObjectAt(const std::string& path) const
{
    if (!_objects)
    {
        Fail("an object reference ('" + path + "') needs a scene or template file");
    }
    GameObject* object = _objects(path);
    if (object == nullptr)
    {
        Fail("no object at path '" + path + "' in this file");
    }
    return *object;
}

} // namespace engine::assets
