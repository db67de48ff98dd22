#include "engine/ui/Camera.h"
#include "game/Core/UI/Camera/UICamera.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using Core::UI::Elements::Base::ViewBase;
using Core::UI::Elements::Base::ViewPresenterBase;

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
    engine::LogCapture log;
    ViewBase& view = Open("Templates/NoScaler");
    engine::ui::Canvas& canvas = *view.Canvas();
    EXPECT_EQ(canvas.WorldCamera(), Scene->Resolve<Core::UI::Camera::UICamera>().Camera());
    EXPECT_NE(canvas.WorldCamera(), nullptr);
    EXPECT_EQ(canvas.PlaneDistance(), 100.0f) << "the template's plane distance 5 is replaced";
    EXPECT_EQ(canvas.RenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay) << "the template's world space is replaced";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no CanvasScaler"))
        << "a view without a canvas scaler reports it after the camera step";
}

struct ScreenCase
{
    int Width;
    int Height;
    float Match;
};

class ViewScalerTests : public UIElementTests, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(ViewScalerTests, TheViewMatchesItsScalerToTheScreenWhenItStarts)
{
    const ScreenCase c = GetParam();
    engine::Screen::SetSize(c.Width, c.Height);
    ViewBase& view = Open("Templates/FixtureHUD");
    EXPECT_EQ(view.CanvasScaler()->MatchWidthOrHeight(), c.Match) << c.Width << " x " << c.Height;

    // A later change of the screen is recorded by the UI camera but leaves the started view.
    engine::Screen::SetSize(c.Height, c.Width);
    Frame();
    EXPECT_EQ(view.CanvasScaler()->MatchWidthOrHeight(), c.Match);
    const auto recorded = Scene->Resolve<Core::UI::Camera::UICamera>().Resolution();
    EXPECT_EQ(recorded, std::make_pair(c.Height, c.Width)) << "the UI camera records the new size on the next frame";
}

INSTANTIATE_TEST_SUITE_P(AgainstPortraitReference, ViewScalerTests,
                         ::testing::Values(ScreenCase{1080, 2400, 1.0f}, ScreenCase{1080, 1920, 0.0f},
                                           ScreenCase{1440, 1920, 0.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        return support::CaseName("%dx%d", info.param.Width, info.param.Height);
    });

TEST_F(UIElementTests, TheUICameraRecordsTheScreenAtTheScenesInitialiseStep)
{
    EXPECT_EQ(Scene->Resolve<Core::UI::Camera::UICamera>().Resolution(), std::make_pair(1080, 1920));
    EXPECT_EQ(Scene->Resolve<Core::UI::Camera::UICamera>().ExecutionOrder(), -100);
}

} // namespace
