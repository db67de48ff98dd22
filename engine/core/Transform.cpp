/*
 * Stores just local position and scale and works out world values on demand by walking up the
 * parents, so moving a parent needs no update of its children's numbers. The hierarchy itself
 * lives in the game objects' child lists and the scenes' root lists, which SetParent and
 * SetSiblingIndex edit directly. Changes of place or structure are reported to the owner through
 * its Mark methods.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{

std::weak_ptr<void> Transform::LifeToken() const { return _owner->LifeToken(); }

// Recurses to the root. With a parent at x 10 and world scale 2, local x 3 gives 10 + 3 * 2 = 16.
Vector3 Transform::Position() const
{
    const engine::GameObject* parent = _owner->Parent();
    if (parent == nullptr)
    {
        return _localPosition;
    }
    const engine::Transform& p = parent->Transform();
    return p.Position() + _localPosition.Scaled(p.LossyScale());
}

void Transform::SetLocalPosition(Vector3 position)
{
    // An unchanged value returns before the owner is marked, so setting the same position again
    // causes no redraw mark.
    if (position == _localPosition)
    {
        return;
    }
    _localPosition = position;
    _owner->MarkDrawChanged(true);
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (scale == _localScale)
    {
        return;
    }
    _localScale = scale;
    _owner->MarkDrawChanged(true);
}

void Transform::SetPosition(Vector3 worldPosition)
{
    const engine::GameObject* parent = _owner->Parent();
    if (parent == nullptr)
    {
        SetLocalPosition(worldPosition);
        return;
    }
    const engine::Transform& p = parent->Transform();
    // The inverse of Position: world x 16 under a parent at 10 with scale 2 stores (16 - 10) / 2 =
    // 3. On an axis where the parent's scale is 0, the local value becomes 0.
    SetLocalPosition((worldPosition - p.Position()).Divided(p.LossyScale()));
}

Vector3 Transform::LossyScale() const
{
    const engine::GameObject* parent = _owner->Parent();
    return parent == nullptr ? _localScale : parent->Transform().LossyScale().Scaled(_localScale);
}

Transform* Transform::Parent() const
{
    engine::GameObject* parent = _owner->Parent();
    return parent == nullptr ? nullptr : &parent->Transform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // A root of another scene, such as the persistent one, already has a null parent but must
    // still move to the active scene.
    if (parent == Parent() &&
        (parent != nullptr || _owner->_scene == &Runtime::Current().Scenes().ActiveScene()))
    {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
    {
        throw std::logic_error("cannot parent '" + _owner->Name() + "' under its own descendant");
    }
    // Read before detaching, because both values depend on the old parent chain.
    const Vector3 worldPosition = Position();
    const Vector3 worldScale = LossyScale();
    _owner->MarkTreeChanged();

    // From here until the push_back below, self holds the object while it is in no list.
    auto self = _owner->DetachFromOwner();
    if (parent != nullptr)
    {
        _owner->_parent = &parent->GameObject();
        _owner->_scene = nullptr;
        parent->GameObject()._children.push_back(std::move(self));
    }
    else
    {
        Scene& scene = Runtime::Current().Scenes().ActiveScene();
        _owner->_parent = nullptr;
        _owner->_scene = &scene;
        scene._roots.push_back(std::move(self));
    }
    // Scale is converted along with position. Without this branch both local values stay as they
    // were and the world values follow the new parent.
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        _localScale = parent == nullptr ? worldScale : worldScale.Divided(parent->LossyScale());
    }
    _owner->MarkTreeChanged();
    _owner->RefreshActive(parent == nullptr ? true : parent->GameObject().ActiveInHierarchy());
}

std::size_t Transform::ChildCount() const { return _owner->_children.size(); }

Transform& Transform::GetChild(std::size_t index) const
{
    if (index >= _owner->_children.size())
    {
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for '" +
                                _owner->Name() + "'");
    }
    return _owner->_children[index]->Transform();
}

std::size_t Transform::GetSiblingIndex() const
{
    const auto& siblings = _owner->OwnerList();
    for (std::size_t i = 0; i < siblings.size(); ++i)
    {
        if (siblings[i].get() == _owner)
        {
            return i;
        }
    }
    return 0;
}

// The index is the final place, counted after removal: moving A to 2 in A, B, C, D gives B, C, A,
// D. A larger index is clamped to the last place.
void Transform::SetSiblingIndex(std::size_t index)
{
    auto& siblings = _owner->OwnerList();
    const std::size_t from = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (from == index)
    {
        return;
    }
    _owner->MarkTreeChanged();
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Starts at the object itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const engine::GameObject* o = _owner; o != nullptr; o = o->Parent())
    {
        if (&o->Transform() == &ancestor)
        {
            return true;
        }
    }
    return false;
}

} // namespace engine
