// What a window draws frame after frame, only where something changed, must be the picture a
// whole redraw of the same frame makes: after a change of colour, text, fill or position, a
// popup opening and closing, a resize and a scene switch.
#include "engine/sdl/UiRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SurfacePixels.h"
#include "support/UiFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{

using namespace engine::ui;
using engine::GameObject;

// A software target of the screen's size and a renderer on it; one that blends itself paints
// translucent panels into its pixels directly, as the window does, and the others leave all
// of it to SDL.
struct Target
{
    // Surface, Renderer and Ui are built in that order, since each needs the one before it. A null
    // surface passed to Ui is what leaves translucent fills to SDL.
    explicit Target(int width, int height, bool blendsItself)
        : Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                  SDL_FreeSurface),
          Renderer(SDL_CreateSoftwareRenderer(Surface.get()), SDL_DestroyRenderer),
          Ui(std::make_unique<engine::sdl::UiRenderer>(Renderer.get(),
                                                       blendsItself ? Surface.get() : nullptr))
    {
    }
    ~Target() { Ui.reset(); }

    // The order of these members matters: they are destroyed in reverse, so the renderer is gone
    // before the surface it draws into.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> Renderer;
    std::unique_ptr<engine::sdl::UiRenderer> Ui;
};

// Keeps one target alive from frame to frame and compares it with a target drawn from nothing.
// Pixels that a partial redraw forgot to renew stay behind on the kept target and show up as
// differences.
class DrawChangesTests : public support::UiFixture
{
protected:
    // Makes a canvas as a root object. The popup uses order 10 against the screen's 0, so it lies
    // over everything BuildScreen makes.
    GameObject& MakeCanvas(const char* name, int sortingOrder)
    {
        GameObject& canvas = GameObject::Create(name);
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        canvas.AddComponent<CanvasScaler>();
        return canvas;
    }

    // The RectTransform is added and placed before the graphic, so T finds its rectangle ready.
    // The position is relative to the parent, so children of the panel move along with it.
    template <class T>
    T& Make(GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size)
    {
        GameObject& object = GameObject::Create(name, &parent.Transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object.AddComponent<T>();
    }

    // A screen like a café's: a backdrop, rounded panels, a translucent shade, an emoji, labels and
    // a timer ring.
    void BuildScreen()
    {
        GameObject& canvas = MakeCanvas("Screen", 0);
        Make<Image>(canvas, "Backdrop", {0, 0}, {1800, 1000}).SetColor({0.9f, 0.85f, 0.7f, 1});
        auto& panel = Make<Image>(canvas, "Panel", {-400, 100}, {500, 300});
        panel.SetSprite(Sprite::RoundedPanel(24));
        panel.SetColor({0.5f, 0.3f, 0.2f, 1});
        // The pointers kept here belong to objects of this scene, so the changes may use them only
        // until the scene switch, which comes last.
        _icon = &Make<Image>(panel.GameObject(), "Icon", {0, 40}, {120, 120});
        _icon->SetSprite(Sprite::FromEmoji("☕"));
        _label = &Make<Text>(panel.GameObject(), "Label", {0, -90}, {400, 60});
        _label->SetText("Espresso");
        _ring = &Make<Image>(canvas, "Timer", {600, 350}, {120, 120});
        _ring->SetSprite(Sprite::RoundedPanel(60));
        _ring->SetType(ImageType::Filled);
        _ring->SetFillMethod(FillMethod::Radial360);
        _ring->SetFillAmount(0.8f);
        // With an alpha of 0.4 this panel goes through the kept target's own blending, while the
        // other target leaves it to SDL.
        Make<Image>(canvas, "Shade", {250, 60}, {420, 260}).SetColor({0.2f, 0.6f, 0.9f, 0.4f});
        _coin = &Make<Image>(canvas, "Coin", {200, -200}, {60, 60}).GameObject();
        _coin->GetComponent<Image>()->SetSprite(Sprite::FromEmoji("🪙"));
        for (int i = 0; i < 6; ++i)
        {
            // Six cells side by side, with x running from -700 to 50 in steps of 150 and texts
            // from "0" to "35".
            auto& cell =
                Make<Text>(canvas, "Cell", {-700.0f + 150.0f * static_cast<float>(i), -400}, {140, 50});
            cell.SetText(std::to_string(i * 7));
        }
    }

    // Draws the frame on the kept target (only what changed, from the kept list) and on a new
    // one (whole, from a list made anew), and answers how many pixels differ.
    int FrameDiffersFromWholeRedraw()
    {
        Frame();
        const DrawList& list = UiSystem::BuildDrawList();
        // Also true on the first call, when there is no target yet. Otherwise the old pixels are
        // kept, without which there would be nothing for a partial redraw to build on.
        if (!_kept || _kept->Surface->w != list.Width || _kept->Surface->h != list.Height)
        {
            // A resized window brings new pixels and a new renderer for them.
            _kept = std::make_unique<Target>(list.Width, list.Height, true);
        }
        (void)_kept->Ui->DrawChanges(list);
        // Both targets are flushed before comparing, since commands still waiting in a renderer
        // would not be in the pixels yet.
        SDL_RenderFlush(_kept->Renderer.get());
        Target whole(list.Width, list.Height, false);
        // Uses a list made anew instead of the kept one. Drawing the kept list twice would hide a
        // mistake in how that list is updated.
        whole.Ui->Draw(DrawListBuilder::MadeAnew());
        SDL_RenderFlush(whole.Renderer.get());
        return support::DifferentPixels(*_kept->Surface, *whole.Surface);
    }

    std::unique_ptr<Target> _kept;
    Image* _icon = nullptr;
    Text* _label = nullptr;
    Image* _ring = nullptr;
    GameObject* _coin = nullptr;
};

TEST_F(DrawChangesTests, WhatIsDrawnAfterEachChangeIsTheWholeRedrawOfTheFrame)
{
    BuildScreen();
    // Stops the test at once on failure, because the later frames build on the pixels of this one.
    ASSERT_EQ(FrameDiffersFromWholeRedraw(), 0) << "the first frame";
    // The steps run in order on the same screen and depend on each other: the popup opened by one
    // is changed and closed by later ones, and a graphic faded out is shown again by the next.
    const struct
    {
        const char* What;
        std::function<void()> Change;
    } changes[] = {
        {"a still frame", [] {}},
        {"a colour",
         [this] {
             _icon->SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"a text", [this] { _label->SetText("Cappuccino with foam"); }},
        {"a fill", [this] { _ring->SetFillAmount(0.35f); }},
        {"a move by game code",
         [this] {
             // Moves the object through its world position, whereas the next step uses the local
             // position of a parent.
             const engine::Vector3 at = _coin->Transform().Position();
             _coin->Transform().SetPosition({at.x + 37.0f, at.y + 21.0f, at.z});
         }},
        {"a parent moved with its children",
         [this] {
             // The icon's parent is the panel. Icon and label change place on screen without being
             // touched themselves, so their old and new areas must be redrawn too.
             engine::Transform& panel = _icon->GameObject().Transform().Parent()->GameObject().Transform();
             const engine::Vector3 at = panel.LocalPosition();
             panel.SetLocalPosition({at.x + 50.0f, at.y - 30.0f, at.z});
         }},
        {"a graphic faded out",
         [this] {
             // An alpha of zero leaves nothing to draw, yet the area where the text stood still
             // has to be repainted.
             _label->SetColor({0.2f, 0.2f, 0.2f, 0.0f});
         }},
        {"a graphic shown again",
         [this] {
             _label->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
         }},
        {"a popup opening",
         [this] {
             GameObject& popup = MakeCanvas("Popup", 10);
             // A translucent layer over the screen: whatever changes beneath it must be repainted
             // from the bottom up, as blending the veil onto old pixels again would darken them
             // twice.
             Make<Image>(popup, "Veil", {0, 0}, {2400, 1400}).SetColor({0.1f, 0.05f, 0.0f, 0.55f});
             auto& window = Make<Image>(popup, "Window", {0, 0}, {700, 400});
             window.SetSprite(Sprite::RoundedPanel(30));
             Make<Text>(window.GameObject(), "Title", {0, 120}, {600, 80}).SetText("Level complete");
         }},
        {"a translucent panel moved under the veil",
         [] {
             // BuildScreen keeps no pointer to this panel, so it is looked up by name. Two
             // translucent layers now overlap, in both the area it leaves and the one it enters.
             for (Image* image : engine::Runtime::Current().Scenes().FindComponents<Image>())
             {
                 if (image->GameObject().Name() == "Shade")
                 {
                     engine::Transform& shade = image->GameObject().Transform();
                     const engine::Vector3 at = shade.LocalPosition();
                     shade.SetLocalPosition({at.x + 61.0f, at.y - 23.0f, at.z});
                 }
             }
         }},
        {"the popup's text",
         [] { engine::Runtime::Current().Scenes().FindComponents<Text>().back()->SetText("Well done"); }},
        {"the popup closing",
         [] {
             for (Canvas* canvas : engine::Runtime::Current().Scenes().FindComponents<Canvas>())
             {
                 if (canvas->GameObject().Name() == "Popup")
                 {
                     // Closing uncovers the screen, so the pixels under the veil and the window
                     // must come back from the graphics below.
                     engine::Object::Destroy(&canvas->GameObject());
                 }
             }
         }},
        {"a resize", [] { engine::Screen::SetSize(1280, 720); }},
        {"a change after the resize",
         [this] {
             // The resize has replaced the kept target, so this checks that partial redraws work
             // on the new one as well.
             _icon->SetColor({0.3f, 0.9f, 0.5f, 1});
         }},
        {"a scene switch",
         [this] {
             // The scene builder calls MakeCanvas and Make through this, so it must run while the
             // test object is alive.
             engine::Runtime::Current().Scenes().RegisterScene("Other", [this](engine::Scene&) {
                 GameObject& canvas = MakeCanvas("Other", 0);
                 auto& banner = Make<Image>(canvas, "Banner", {0, 0}, {900, 200});
                 banner.SetSprite(Sprite::RoundedPanel(40));
                 banner.SetColor({0.2f, 0.4f, 0.7f, 1});
             });
             (void)engine::Runtime::Current().Scenes().LoadScene("Other");
         }},
    };
    for (const auto& change : changes)
    {
        change.Change();
        // Does not stop at a difference, so one run shows which of the changes leave wrong pixels.
        EXPECT_EQ(FrameDiffersFromWholeRedraw(), 0) << "after " << change.What;
    }
}

// Looks at the draw list itself instead of the pixels. A correct picture could also come from
// rebuilding everything each frame, and only the version numbers show that this did not happen.
TEST_F(DrawChangesTests, AStillFrameKeepsTheListAndAChangeRenewsOnlyItsCommand)
{
    BuildScreen();
    Frame();
    const DrawList& first = UiSystem::BuildDrawList();
    // Copied as a number, because first refers to a list that later frames may update in place.
    const std::uint64_t version = first.Version;
    Frame();
    EXPECT_EQ(UiSystem::BuildDrawList().Version, version) << "nothing changed, so the list stands";
    _label->SetText("Latte");
    Frame();
    const DrawList& after = UiSystem::BuildDrawList();
    ASSERT_GT(after.Version, version);
    // WholeSince no later than the remembered version means the list has not been rebuilt as a
    // whole since then.
    EXPECT_LE(after.WholeSince, version) << "a text changed in place, the list was not made anew";
    int renewed = 0;
    for (std::size_t i = 0; i < after.Commands.size(); ++i)
    {
        // CommandVersions runs parallel to Commands, so index i gives the version in which that
        // command was last renewed.
        if (after.CommandVersions[i] > version)
        {
            ++renewed;
            EXPECT_EQ(after.Commands[i].String, "Latte");
        }
    }
    // Of all the commands on the screen only the label's may be newer. Zero would mean the new
    // text was missed, and more than one that unchanged graphics were renewed.
    EXPECT_EQ(renewed, 1);
}

} // namespace
