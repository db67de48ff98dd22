#pragma once

#include "engine/core/Forward.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

// A loaded scene: its address and its root objects in order.
class Scene final
{
public:
    explicit Scene(std::string address) : _address(std::move(address)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& Address() const { return _address; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    // The same roots without a copy, for the steps that look at every root on every frame. The
    // list must not change while it is walked.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    [[nodiscard]] bool IsUnloading() const { return _unloading; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Runtime;

    std::string _address;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _unloading = false;
};

} // namespace engine
