#include "engine/assets/ReadContext.h"

#include "engine/assets/AssetError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::assets
{

ReadContext::ReadContext(std::string file, ObjectLookup objects) : _file(std::move(file)), _objects(std::move(objects))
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

std::string ReadContext::TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine::assets
