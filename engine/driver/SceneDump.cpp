/*
 * Walks the loaded scenes through the current Runtime and turns their objects into JSON, which
 * Write puts into a file.
 */
#include "engine/driver/SceneDump.h"

#include "engine/core/Runtime.h"

#include <fstream>

namespace engine::driver
{

namespace
{
// Builds a flat list: every object goes into the same array, the parent before its children, and
// only path tells the nesting. For A with child B the array holds A's entry, then B's. Inactive
// objects are listed too, with active false.
void DumpObject(const GameObject& object, nlohmann::ordered_json& into)
{
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    entry["active"] = object.ActiveInHierarchy();
    entry["activeSelf"] = object.ActiveSelf();
    const Vector3 position = object.Transform().Position();
    entry["position"] = {position.x, position.y, position.z};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.Components())
    {
        if (component->IsDestroyed())
        {
            continue;
        }
        nlohmann::ordered_json c;
        c["type"] = component->TypeName();
        c["enabled"] = component->Enabled();
        // Keys that Describe adds come after type and enabled, as ordered_json keeps the order of
        // insertion.
        component->Describe(c);
        components.push_back(std::move(c));
    }
    entry["components"] = std::move(components);
    into.push_back(std::move(entry));
    for (const auto& child : object.Children())
    {
        DumpObject(*child, into);
    }
}
} // namespace

nlohmann::ordered_json SceneDump::Capture()
{
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        nlohmann::ordered_json objects = nlohmann::ordered_json::array();
        for (GameObject* root : scene->RootObjects())
        {
            if (!root->IsDestroyRequested())
            {
                DumpObject(*root, objects);
            }
        }
        scenes.push_back({{"scene", scene->Address()}, {"objects", std::move(objects)}});
    }
    return {{"frame", Runtime::Current().Clock().FrameCount()},
            {"time", Runtime::Current().Clock().TimeSinceStart()},
            {"scenes", std::move(scenes)}};
}

std::string SceneDump::Write(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        return "cannot write the dump file '" + path + "'";
    }
    out << Capture().dump(2) << '\n';
    // Output is buffered, so a full disk may show only when close flushes it; the stream is
    // therefore tested after close, not before.
    out.close();
    return out ? std::string() : "cannot write the dump file '" + path + "'";
}

} // namespace engine::driver
