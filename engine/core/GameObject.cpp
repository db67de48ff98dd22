/*
 * Keeps the game object tree: who owns each object, which objects are active, and what has
 * changed. Create puts an object into its parent's children or the active scene's roots, and
 * OwnerList later finds that same list through _parent or _scene. Activation spreads down the tree
 * through RefreshActive, while change news travels up: tree versions are stamped on the root and
 * draw marks are left on the ancestors.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <atomic>
#include <stdexcept>

namespace engine
{

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, engine::Transform* parent)
{
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& result = *object;
    if (parent != nullptr)
    {
        GameObject& owner = parent->GameObject();
        result._parent = &owner;
        // No callbacks are needed here, as the object has no components yet. Under an inactive
        // parent it starts inactive in the hierarchy although its own flag is true.
        result._activeInHierarchy = owner._activeInHierarchy;
        owner._children.push_back(std::move(object));
        owner.MarkTreeChanged();
    }
    else
    {
        Scene& scene = Runtime::Current().Scenes().ActiveScene();
        result._scene = &scene;
        // A new root needs no mark: its version starts at 1 and its layout stamp at 0, so they
        // already differ.
        scene._roots.push_back(std::move(object));
    }
    return result;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
    {
        return;
    }
    _activeSelf = active;
    MarkTreeChanged();
    RefreshActive(_parent == nullptr ? true : _parent->_activeInHierarchy);
}

Scene* GameObject::GetScene() const
{
    const GameObject* root = this;
    while (root->_parent != nullptr)
    {
        root = root->_parent;
    }
    return root->_scene;
}

std::string GameObject::Path() const { return _parent == nullptr ? _name : _parent->Path() + "/" + _name; }

void GameObject::KeepAcrossScenes()
{
    if (_parent != nullptr)
    {
        Log::Warning("only root objects can be kept across scenes; '" + Path() + "' is not a root");
        return;
    }
    Scene& persistent = Runtime::Current().Scenes().PersistentScene();
    if (_scene == &persistent)
    {
        return;
    }
    // Detaching comes before _scene changes, because OwnerList uses _scene to find the list that
    // holds this root.
    auto self = DetachFromOwner();
    _scene = &persistent;
    persistent._roots.push_back(std::move(self));
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Runtime& runtime = Runtime::Current();
    Component& c = *component;
    c._gameObject = this;
    c._sequence = runtime._nextSequence++;
    c._order = c.ExecutionOrder();
    _components.push_back(std::move(component));
    MarkTreeChanged();
    // Refresh comes last, so the component already has its owner, sequence and order and is in the
    // list if it runs callbacks.
    c.Refresh();
}

void GameObject::RequestDestroy()
{
    MarkTreeChanged();
    Runtime::Current().RequestDestroy(*this);
}

namespace
{
// Tree versions are drawn from one sequence, so that a root made where a destroyed one lived
// never shows the stamp the destroyed one had.
std::atomic<std::uint64_t> nextTreeVersion{2};
} // namespace

void GameObject::MarkTreeChanged()
{
    GameObject* root = this;
    while (root->_parent != nullptr)
    {
        root = root->_parent;
    }
    // Relaxed order is enough, since the stamps only have to be unique. The sequence starts at 2
    // because 1 is every object's initial version.
    root->_treeVersion = nextTreeVersion.fetch_add(1, std::memory_order_relaxed);
}

// For a path A/B/C, a subtree mark on C sets DRAW_SUBTREE there and DRAW_BELOW on B and A. Marks
// add up until they are taken.
void GameObject::MarkDrawChanged(bool subtree)
{
    _drawMarks |= subtree ? DRAW_SUBTREE : DRAW_OWN;
    // Every ancestor is told, all the way up: a mark left on an object the draw step did not
    // visit (one inactive, say) must not stop the news of a later change below it.
    for (GameObject* o = _parent; o != nullptr; o = o->_parent)
    {
        o->_drawMarks |= DRAW_BELOW;
    }
}

std::uint64_t GameObject::TreeVersion() const
{
    const GameObject* root = this;
    while (root->_parent != nullptr)
    {
        root = root->_parent;
    }
    return root->_treeVersion;
}

void GameObject::RefreshActive(bool parentActive)
{
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy)
    {
        return;
    }
    // Settle the whole subtree's state first, so that callbacks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty())
    {
        GameObject* o = stack.back();
        stack.pop_back();
        // A parent is popped before its children are pushed, so its state is already settled here.
        const bool parentState = o == this ? parentActive : o->_parent->_activeInHierarchy;
        const bool state = parentState && o->_activeSelf;
        if (state == o->_activeInHierarchy)
        {
            // An unchanged object shields everything below it: a child switched off by its own
            // flag stays inactive whatever its parent does.
            continue;
        }
        o->_activeInHierarchy = state;
        changed.push_back(o);
        // Pushed in reverse so that the first child is popped first, giving parents before
        // children and siblings in order.
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it)
        {
            stack.push_back(it->get());
        }
    }
    for (GameObject* o : changed)
    {
        // Indexed, with the size read anew each time, because a callback may add components and
        // move the list's storage.
        for (std::size_t i = 0; i < o->_components.size(); ++i)
        {
            o->_components[i]->Refresh();
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList()
{
    if (_parent != nullptr)
    {
        return _parent->_children;
    }
    if (_scene == nullptr)
    {
        throw std::logic_error("game object '" + _name + "' has no owner");
    }
    return _scene->_roots;
}

// Hands ownership to the caller, who must keep the result, or the object dies with it. _parent and
// _scene are left for the caller to update.
std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto& owner = OwnerList();
    for (auto it = owner.begin(); it != owner.end(); ++it)
    {
        if (it->get() == this)
        {
            auto self = std::move(*it);
            owner.erase(it);
            return self;
        }
    }
    throw std::logic_error("game object '" + _name + "' is not in its owner's list");
}

} // namespace engine
