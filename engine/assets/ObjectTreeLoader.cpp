#include "engine/assets/ObjectTreeLoader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"

#include <map>
#include <set>

namespace engine::assets
{

namespace
{
struct PendingComponent
{
    Component* Made;
    const ComponentType* Type;
    const nlohmann::json* Json;
    std::vector<std::string> Path;
};

class Builder
{
public:
    static constexpr int MAX_OBJECT_DEPTH = MAX_JSON_NESTING / 2;

    Builder(const std::string& file) : _context(file, [this](const std::string& path) { return Find(path); })
    {
    }

    std::vector<GameObject*> Run(const nlohmann::json& document, Transform* parent, bool singleRoot)
    {
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        {
            _context.Fail("must be an object with a list \"objects\"");
        }
        for (const auto& [key, value] : document.items())
        {
            if (key != "objects")
            {
                auto guard = _context.Enter(key);
                _context.Fail("unknown member; a scene or template file has only \"objects\"");
            }
        }
        const auto& objects = document["objects"];
        auto objectsGuard = _context.Enter("objects");
        if (singleRoot && objects.size() != 1)
        {
            _context.Fail("a template has exactly one root object, this one has " +
                          std::to_string(objects.size()));
        }
        try
        {
            for (std::size_t i = 0; i < objects.size(); ++i)
            {
                auto guard = _context.Enter(i);
                MakeObject(objects[i], parent, "", 1);
            }
            for (const auto& pending : _pending)
            {
                _context.ResetPath(pending.Path);
                ReadFields(pending.Type->Fields, pending.Type->Cast(*pending.Made), *pending.Json, _context,
                           {"type", "enabled"});
                if (auto enabled = pending.Json->find("enabled"); enabled != pending.Json->end())
                {
                    auto guard = _context.Enter("enabled");
                    bool value = true;
                    ReadValue(*enabled, value, _context);
                    pending.Made->SetEnabled(value);
                }
            }
        }
        catch (...)
        {
            // Nothing of a rejected file has woken; deactivating first keeps it that way
            // until the destruction is carried out.
            for (GameObject* root : _roots)
            {
                root->SetActive(false);
                Object::Destroy(root);
            }
            throw;
        }
        return _roots;
    }

private:
    GameObject* Find(const std::string& path) const
    {
        if (_ambiguous.contains(path))
        {
            _context.Fail("the path '" + path + "' names more than one object of this file");
        }
        auto it = _byPath.find(path);
        return it == _byPath.end() ? nullptr : it->second;
    }

    // depth is 1 for a root. Each level of objects is an object and its "children" list in the
    // JSON, so a parsed file cannot nest objects deeper than half the JSON limit; a document
    // made in code is held to the same bound instead of running the stack out.
    GameObject& MakeObject(const nlohmann::json& json, Transform* parent, const std::string& parentPath,
                           int depth)
    {
        const bool isRoot = depth == 1;
        if (depth > MAX_OBJECT_DEPTH)
        {
            _context.Fail("objects nest deeper than the limit of " + std::to_string(MAX_OBJECT_DEPTH) +
                          " levels");
        }
        static const std::set<std::string> KNOWN = {"name",  "active",     "position",
                                                    "scale", "components", "children"};
        if (!json.is_object())
        {
            _context.Fail("an object must be a JSON object");
        }
        for (const auto& [key, value] : json.items())
        {
            if (!KNOWN.contains(key))
            {
                auto guard = _context.Enter(key);
                _context.Fail("unknown member of an object (known: name, active, position, scale, "
                              "components, children)");
            }
        }
        std::string name;
        {
            auto guard = _context.Enter("name");
            if (!json.contains("name"))
            {
                _context.Fail("every object needs a name");
            }
            ReadValue(json["name"], name, _context);
            if (name.empty() || name.find('/') != std::string::npos)
            {
                _context.Fail("an object name must be non-empty and without '/'");
            }
        }
        GameObject& object = GameObject::Create(name, parent);
        if (isRoot)
        {
            // Roots are tracked from the moment they exist, so that a failure removes them.
            _roots.push_back(&object);
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (_byPath.contains(path))
        {
            _ambiguous.insert(path);
        }
        _byPath[path] = &object;

        if (auto it = json.find("active"); it != json.end())
        {
            auto guard = _context.Enter("active");
            bool active = true;
            ReadValue(*it, active, _context);
            object.SetActive(active);
        }
        if (auto it = json.find("position"); it != json.end())
        {
            auto guard = _context.Enter("position");
            Vector3 position;
            ReadValue(*it, position, _context);
            object.Transform().SetLocalPosition(position);
        }
        if (auto it = json.find("scale"); it != json.end())
        {
            auto guard = _context.Enter("scale");
            Vector3 scale;
            ReadValue(*it, scale, _context);
            object.Transform().SetLocalScale(scale);
        }
        if (auto it = json.find("components"); it != json.end())
        {
            auto guard = _context.Enter("components");
            if (!it->is_array())
            {
                _context.Fail("must be a list of components");
            }
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                auto itemGuard = _context.Enter(i);
                AddComponent(object, (*it)[i]);
            }
        }
        if (auto it = json.find("children"); it != json.end())
        {
            auto guard = _context.Enter("children");
            if (!it->is_array())
            {
                _context.Fail("must be a list of objects");
            }
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                auto itemGuard = _context.Enter(i);
                MakeObject((*it)[i], &object.Transform(), path, depth + 1);
            }
        }
        return object;
    }

    void AddComponent(GameObject& object, const nlohmann::json& json)
    {
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        {
            _context.Fail("a component must be an object with a \"type\" text");
        }
        const std::string typeName = json["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (type == nullptr)
        {
            auto guard = _context.Enter("type");
            _context.Fail("unknown component type '" + typeName +
                          "'; is it registered with ComponentRegistry::Register?");
        }
        if (!type->Add)
        {
            auto guard = _context.Enter("type");
            _context.Fail("the component type '" + typeName +
                          "' is abstract and cannot be placed on an object");
        }
        Component& made = type->Add(object);
        _pending.push_back({&made, type, &json, _context.Segments()});
    }

    mutable ReadContext _context;
    std::vector<GameObject*> _roots;
    std::map<std::string, GameObject*> _byPath;
    std::set<std::string> _ambiguous;
    std::vector<PendingComponent> _pending;
};
} // namespace

std::vector<GameObject*> ObjectTreeLoader::Build(const nlohmann::json& document, const std::string& file,
                                                 Transform* parent, bool singleRoot)
{
    Builder builder(file);
    std::vector<GameObject*> roots = builder.Run(document, parent, singleRoot);
    // Outside a run (a tool reading a tree) nobody can have listened.
    if (Runtime::HasCurrent())
    {
        for (GameObject* root : roots)
        {
            TreeBuilt().Raise(*root);
        }
    }
    return roots;
}

namespace
{
struct TreeBuiltEvent
{
    Event<GameObject&> Built;
};
} // namespace

Event<GameObject&>& ObjectTreeLoader::TreeBuilt()
{
    return RunLocal<TreeBuiltEvent, OutsideRun::Refused>().Built;
}

} // namespace engine::assets
