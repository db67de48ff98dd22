#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <cstdint>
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
    Color Tint;              // the graphic's colour times its button's tint
    bool FlipX = false;      // a negative x scale mirrors the picture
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

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList
{
    Color Background{0.96f, 0.91f, 0.84f, 1.0f};
    int Width = 0;
    int Height = 0;
    std::vector<DrawCommand> Commands; // back to front

    // How the list changed, for a renderer that keeps what it drew (all 0 for a list made by
    // hand, which is compared with the last one drawn as a whole). Version grows with each
    // change; WholeSince is the version of the last time the list was made anew (commands
    // added, removed or reordered), so that a renderer that drew an older version compares
    // the whole list; otherwise only the commands whose CommandVersions entry is newer than the
    // version it drew changed, each in its place.
    std::uint64_t Version = 0;
    std::uint64_t WholeSince = 0;
    std::vector<std::uint64_t> CommandVersions;
};

} // namespace engine::ui
