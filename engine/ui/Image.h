#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <utility>

namespace engine::ui
{

enum class ImageType
{
    Simple, // the whole sprite
    Filled, // the part given by FillAmount
};

enum class FillMethod
{
    Horizontal, // from the left edge (FillOrigin 0) or the right edge (1)
    Vertical,   // from the bottom edge (FillOrigin 0) or the top edge (1)
    Radial360,  // clockwise around the centre, starting at the top
};

// A sprite (or a plain or rounded panel in its colour) filling its rectangle. A filled image
// shows FillAmount (0 to 1, clamped) of itself: a timer bar, a progress ring.
class Image final : public Graphic
{
public:
    static void RegisterType(assets::TypeRegistrar<Image>& type);

    [[nodiscard]] const ui::Sprite& Sprite() const { return _sprite; }
    void SetSprite(ui::Sprite sprite)
    {
        if (_sprite == sprite)
        {
            return;
        }
        _sprite = std::move(sprite);
        MarkDrawChanged();
    }
    [[nodiscard]] ui::ImageType Type() const { return _type; }
    void SetType(ui::ImageType type)
    {
        if (_type == type)
        {
            return;
        }
        _type = type;
        MarkDrawChanged();
    }
    [[nodiscard]] ui::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(ui::FillMethod method)
    {
        if (_fillMethod == method)
        {
            return;
        }
        _fillMethod = method;
        MarkDrawChanged();
    }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    // Keeps the sprite's width-to-height ratio inside the rectangle (emoji are square).
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value)
    {
        if (_preserveAspect == value)
        {
            return;
        }
        _preserveAspect = value;
        MarkDrawChanged();
    }

    [[nodiscard]] bool FillDrawCommand(DrawCommand& command) const override;
    void Describe(nlohmann::ordered_json& state) const override;

private:
    ui::Sprite _sprite;
    ui::ImageType _type = ui::ImageType::Simple;
    ui::FillMethod _fillMethod = ui::FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::ImageType>
{
    static constexpr std::pair<std::string_view, engine::ui::ImageType> Values[] = {
        {"Simple", engine::ui::ImageType::Simple},
        {"Filled", engine::ui::ImageType::Filled},
    };
};

template <> struct engine::assets::EnumNames<engine::ui::FillMethod>
{
    static constexpr std::pair<std::string_view, engine::ui::FillMethod> Values[] = {
        {"Horizontal", engine::ui::FillMethod::Horizontal},
        {"Vertical", engine::ui::FillMethod::Vertical},
        {"Radial360", engine::ui::FillMethod::Radial360},
    };
};
