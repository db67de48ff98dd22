#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui
{

// The scene's camera. The UI is drawn flat in screen space, so a camera only contributes the
// background colour behind every canvas (the first camera of the loaded scenes wins).
class Camera final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<Camera>& type);

    [[nodiscard]] Color BackgroundColor() const { return _backgroundColor; }

    void Describe(nlohmann::ordered_json& state) const override;

private:
    Color _backgroundColor{0.96f, 0.91f, 0.84f, 1.0f};
};

} // namespace engine::ui
