#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/IInitializable.h"
#include "engine/ui/Camera.h"

#include <utility>

namespace Core::UI::Camera
{

// The scene's UI camera: every view's canvas is given its camera. It records the screen size
// when the scene initialises and again whenever the size changes.
class UICamera : public engine::Component, public engine::di::IInitializable
{
public:
    // The plane distance every view canvas is given.
    static constexpr int UI_PLANE_DISTANCE = 100;

    // The scene's initialise step: records the current screen size.
    void Initialize() override;
    // Has no effect; kept for the screens that ask for it.
    void Resize();

    [[nodiscard]] engine::ui::Camera* Camera() const { return _camera.Get(); }
    [[nodiscard]] std::pair<int, int> Resolution() const { return _resolution; }

    [[nodiscard]] int ExecutionOrder() const override { return -100; }

    static void RegisterType(engine::assets::TypeRegistrar<UICamera>& type);

protected:
    void Update() override;

private:
    engine::Handle<engine::ui::Camera> _camera;
    std::pair<int, int> _resolution{0, 0};
};

} // namespace Core::UI::Camera
