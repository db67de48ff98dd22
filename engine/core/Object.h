#pragma once

#include <memory>

namespace engine
{

// Base of everything that lives in a scene and can be destroyed while others still name it
// (game objects and components). Destruction is requested at once and carried out at the end
// of the frame; from then on every Handle to the object reads empty.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Requests destruction at the end of the current frame. Destroying a game object destroys
    // its children and components with it. Requesting it twice is harmless.
    static void Destroy(Object* object);

    // True from the moment destruction was requested.
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyRequested; }
    // True once destruction has been carried out (handles read empty).
    [[nodiscard]] bool IsDestroyed() const { return _life == nullptr; }

    [[nodiscard]] std::weak_ptr<void> LifeToken() const { return _life; }

protected:
    Object() = default;

private:
    friend class Runtime;
    friend class GameObject;
    virtual void RequestDestroy() = 0;

    std::shared_ptr<void> _life = std::make_shared<char>(0);
    bool _destroyRequested = false;
};

} // namespace engine
