#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine
{

// A named node of a scene: an active flag, ordered children, one Transform and components.
// Game objects are owned by their parent, or by their scene when they are roots.
class GameObject final : public Object
{
public:
    // Makes a new active object under parent, or a new root of the active scene.
    static GameObject& Create(std::string name, engine::Transform* parent = nullptr);

    [[nodiscard]] const std::string& Name() const { return _name; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] engine::Transform& Transform() { return _transform; }
    [[nodiscard]] const engine::Transform& Transform() const { return _transform; }
    [[nodiscard]] GameObject* Parent() const { return _parent; }
    [[nodiscard]] Scene* GetScene() const;
    // The names from the root down to this object, joined by '/'.
    [[nodiscard]] std::string Path() const;

    // Moves this root object (and its subtree) to the scene that survives scene loads.
    void KeepAcrossScenes();

    // Counts the changes to this object's tree that can move UI rectangles (objects made,
    // moved, activated or destroyed, components added, enabled or destroyed, rectangles and
    // canvases reconfigured), so that the layout step passes over trees that did not change.
    // The count is kept on the tree's root.
    void MarkTreeChanged();
    [[nodiscard]] std::uint64_t TreeVersion() const;
    // What the layout step last laid this root's tree out for; the layout step's own record.
    [[nodiscard]] std::uint64_t LayoutStamp() const { return _layoutStamp; }
    void SetLayoutStamp(std::uint64_t stamp) { _layoutStamp = stamp; }

    // Marks a change that alters how this object is drawn but moves no rectangle of the layout
    // (a colour, a text, a picture; with subtree, a position or scale set by game code, which
    // moves everything below too). The mark is kept on the object and every object above it
    // learns that something below is marked, so that the draw step visits only marked paths.
    void MarkDrawChanged(bool subtree);
    static constexpr std::uint8_t DRAW_OWN = 1;     // this object's graphics changed
    static constexpr std::uint8_t DRAW_SUBTREE = 2; // this object and all below it moved
    static constexpr std::uint8_t DRAW_BELOW = 4;   // some object below is marked
    // The marks since the draw step last took them; the draw step's own record.
    [[nodiscard]] std::uint8_t DrawMarks() const { return _drawMarks; }
    std::uint8_t TakeDrawMarks()
    {
        const std::uint8_t marks = _drawMarks;
        _drawMarks = 0;
        return marks;
    }

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <class T> [[nodiscard]] T* GetComponent() const
    {
        for (const auto& c : _components)
        {
            if (auto* typed = As<T>(c.get()); typed != nullptr && !c->IsDestroyed())
            {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : _components)
        {
            if (auto* typed = As<T>(c.get()); typed != nullptr)
            {
                result.push_back(typed);
            }
        }
        return result;
    }

    // The component as a T, or nullptr. A final class is recognised by its exact type, which
    // is one comparison; only a base class (a graphic, a selectable) needs the cast's search.
    template <class T> [[nodiscard]] static T* As(Component* component)
    {
        if constexpr (std::is_final_v<T>)
        {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        }
        else
        {
            return dynamic_cast<T*>(component);
        }
    }

    // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
        {
            return nullptr;
        }
        if (T* own = GetComponent<T>())
        {
            return own;
        }
        for (const auto& child : _children)
        {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
            {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class engine::Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;

    template <class T> void CollectInChildren(std::vector<T*>& into, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
        {
            return;
        }
        for (const auto& c : _components)
        {
            if (auto* typed = As<T>(c.get()); typed != nullptr && !c->IsDestroyed())
            {
                into.push_back(typed);
            }
        }
        for (const auto& child : _children)
        {
            child->CollectInChildren<T>(into, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void RequestDestroy() override;
    // Recomputes active-in-hierarchy for this subtree and runs enable/disable callbacks.
    void RefreshActive(bool parentActive);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::uint8_t _drawMarks = 0;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr; // set on roots only
    engine::Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::uint64_t _treeVersion = 1;
    std::uint64_t _layoutStamp = 0;
};

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }

} // namespace engine
