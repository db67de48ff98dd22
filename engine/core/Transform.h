#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <memory>

namespace engine
{

// The place of a game object: local position and scale relative to its parent, and the
// parent-child structure. There is no rotation in this runtime; world position is the parent's
// world position plus the local position scaled by the parent's world scale.
class Transform final
{
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] engine::GameObject& GameObject() const { return *_owner; }
    // A transform lives exactly as long as its object, so a Handle<Transform> reads empty once
    // the object is destroyed.
    [[nodiscard]] std::weak_ptr<void> LifeToken() const;

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Transform* Parent() const;
    // Moves the object under a new parent (nullptr: a root of the active scene). With
    // worldPositionStays the world position is kept, otherwise the local position is.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    [[nodiscard]] std::size_t ChildCount() const;
    [[nodiscard]] Transform& GetChild(std::size_t index) const;
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

private:
    friend class engine::GameObject;
    explicit Transform(engine::GameObject& owner) : _owner(&owner) {}

    engine::GameObject* _owner;
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
};

} // namespace engine
