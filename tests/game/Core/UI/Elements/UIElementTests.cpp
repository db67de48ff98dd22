/*
 * Opens fixture templates through the UI manager and checks what a view does to its canvas and
 * scaler when it starts, and what the UI camera records about the screen. The tests share a
 * fixture that loads the scene in its constructor. Open() then creates the view and steps the
 * frames it needs, so a screen size that should affect the view has to be set before that call.
 */
#include "engine/ui/Camera.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using Core::UI::Elements::Base::ViewBase;
using Core::UI::Elements::Base::ViewPresenterBase;

// Takes the template address at construction, so one presenter type can open whichever template a
// test names.
class TemplatePresenter : public ViewPresenterBase
{
public:
    TemplatePresenter(const char* address, Common::SoundManager& sound) : ViewPresenterBase(address, sound) {}
};

class UIElementTests : public uitest::UIFrameworkFixture
{
protected:
    UIElementTests() { LoadScene("Scenes/TutorialFixture"); }

    // Opens the template and runs the frame in which the view starts.
    ViewBase& Open(const char* address)
    {
        auto presenter = std::make_shared<TemplatePresenter>(address, Game.Resolve<Common::SoundManager>());
        auto handle = UI().CreateUIView(presenter);
        Frame();
        Frame();
        EXPECT_TRUE(presenter->View) << address << " should have been shown";
        return *presenter->View;
    }
};

TEST_F(UIElementTests, AStartingViewGetsTheUICameraPlaneDistanceAndOverlayMode)
{
    // Has to exist before Open(), because the scaler error is logged while the view starts.
    engine::LogCapture log;
    ViewBase& view = Open("Templates/NoScaler");
    engine::ui::Canvas& canvas = *view.Canvas();
    EXPECT_EQ(canvas.WorldCamera(), Scene->Resolve<Core::UI::Camera::UICamera>().Camera());
    // Keeps the comparison above from passing with null on both sides.
    EXPECT_NE(canvas.WorldCamera(), nullptr);
    EXPECT_EQ(canvas.PlaneDistance(), 100.0f) << "the template's plane distance 5 is replaced";
    EXPECT_EQ(canvas.RenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay)
        << "the template's world space is replaced";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no CanvasScaler"))
        << "a view without a canvas scaler reports it after the camera step";
}

struct ScreenCase
{
    int Width;
    int Height;
    float Match;
};

// Adds only the parameter interface, because UIElementTests already brings in ::testing::Test and
// TestWithParam would inherit it a second time.
class ViewScalerTests : public UIElementTests, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(ViewScalerTests, TheViewMatchesItsScalerToTheScreenWhenItStarts)
{
    const ScreenCase c = GetParam();
    // Set before Open(), since the scaler is matched once, at the view's start.
    engine::Screen::SetSize(c.Width, c.Height);
    ViewBase& view = Open("Templates/FixtureHUD");
    EXPECT_EQ(view.CanvasScaler()->MatchWidthOrHeight(), c.Match) << c.Width << " x " << c.Height;

    // A later change of the screen is recorded by the UI camera but leaves the started view.
    engine::Screen::SetSize(c.Height, c.Width);
    Frame();
    // The 1080 x 2400 case is the telling one: turned to 2400 x 1080 it would call for 1, so a
    // value still at 0 shows the started view was not matched again. The other two expect 1 in
    // either orientation.
    EXPECT_EQ(view.CanvasScaler()->MatchWidthOrHeight(), c.Match);
    const auto recorded = Scene->Resolve<Core::UI::Camera::UICamera>().Resolution();
    EXPECT_EQ(recorded, std::make_pair(c.Height, c.Width))
        << "the UI camera records the new size on the next frame";
}

TEST_F(UIElementTests, AViewWithoutAUICameraSkipsTheScalerStep)
{
    // On this screen, wider than the portrait reference, the scaler step would match the height (1.0).
    engine::Screen::SetSize(1440, 1920);
    engine::LogCapture log;
    ViewBase& root = Open("Templates/FixtureHUD");
    // The root serves as the control: reaching 1.0 proves this screen size does change a scaler
    // when the steps run, so the nested view's unchanged value means something.
    ASSERT_EQ(root.CanvasScaler()->MatchWidthOrHeight(), 1.0f) << "the injected root view ran both steps";
    auto* nested = Find("FixtureHUD/NestedView").GetComponent<ViewBase>();
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NestedView"))
        << "the camera step reports the missing camera";
    // 0.25 is neither of the values the step sets, 0 or 1, so finding it shows that nothing wrote
    // to this scaler.
    EXPECT_EQ(nested->CanvasScaler()->MatchWidthOrHeight(), 0.25f) << "the scaler step does not run after it";
    EXPECT_NE(nested->Canvas()->PlaneDistance(), 100.0f) << "nor does the camera step change the canvas";
}

TEST_F(UIElementTests, TheUICameraRecordsAChangeOfHeightAlone)
{
    auto& camera = Scene->Resolve<Core::UI::Camera::UICamera>();
    ASSERT_EQ(camera.Resolution(), std::make_pair(1080, 1920));
    // Width stays at 1080 here and height stays at 2400 in the next change, so a check that
    // compared just one dimension would miss one of the two.
    engine::Screen::SetSize(1080, 2400);
    Frame();
    EXPECT_EQ(camera.Resolution(), std::make_pair(1080, 2400));
    engine::Screen::SetSize(1440, 2400);
    Frame();
    EXPECT_EQ(camera.Resolution(), std::make_pair(1440, 2400)) << "and of the width alone";
}

INSTANTIATE_TEST_SUITE_P(AgainstPortraitReference, ViewScalerTests,
                         ::testing::Values(ScreenCase{1080, 2400, 0.0f}, ScreenCase{1080, 1920, 1.0f},
                                           ScreenCase{1440, 1920, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return support::CaseName("%dx%d", info.param.Width, info.param.Height);
                         });

TEST_F(UIElementTests, TheUICameraRecordsTheScreenAtTheScenesInitialiseStep)
{
    // No Frame() comes before this, so the size must already have been recorded by the time the
    // scene finished loading.
    EXPECT_EQ(Scene->Resolve<Core::UI::Camera::UICamera>().Resolution(), std::make_pair(1080, 1920));
    EXPECT_EQ(Scene->Resolve<Core::UI::Camera::UICamera>().ExecutionOrder(), -100);
}

} // namespace
