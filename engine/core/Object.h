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
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }

    // What a Handle watches: it expires when destruction is carried out. Made on the first
    // request, as most objects are never named by a handle.
    [[nodiscard]] std::weak_ptr<void> LifeToken() const
    {
        if (_life == nullptr && !_destroyed)
        {
            _life = std::make_shared<char>(0);
        }
        return _life;
    }

protected:
    Object() = default;

private:
    friend class Runtime;
    friend class GameObject;
    virtual void RequestDestroy() = 0;

    // Ends the object's life: from now on it reads destroyed and its handles read empty.
    void EndLife()
    {
        _destroyed = true;
        _life.reset();
    }

    mutable std::shared_ptr<void> _life;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

} // namespace engine
