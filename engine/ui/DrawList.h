#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::ui
{

class Graphic;

// One graphic to draw, in screen pixels. The UI layer makes the list; a backend draws it (the
// window and the headless screenshot use the same list and the same drawing code).
struct DrawCommand
{
    enum class Kind
    {
        Image,
        Text,
    };

    Kind What = Kind::Image;
    const Graphic* Source = nullptr;
    ScreenRect Rect;
    Color Tint;          // the graphic's colour times its button's tint
    bool FlipX = false;  // a negative x scale mirrors the picture
    float PixelScale = 1.0f; // screen pixels per canvas unit (corner radii, font sizes)

    // Images.
    Sprite Picture;
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool PreserveAspect = false;

    // Texts.
    std::string String;
    float FontSize = 0.0f; // canvas units
    FontStyle Font = FontStyle::Regular;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
};

struct DrawList
{
    Color Background{0.96f, 0.91f, 0.84f, 1.0f};
    int Width = 0;
    int Height = 0;
    std::vector<DrawCommand> Commands; // back to front
};

} // namespace engine::ui
