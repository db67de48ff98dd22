#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"
#include "game/Core/UI/UIFrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{

using Core::UI::Elements::Base::ViewBase;
using Core::UI::Elements::Base::ViewPresenterBase;
using Core::UI::Elements::Screen::ScreenViewPresenter;

// Fixture presenters standing for the screens, each with the set-up chain of one of them.
#define FIXTURE_PRESENTER(Name, Base, Address)                                                               \
    using Dependencies = engine::di::Deps<Common::SoundManager&>;                                            \
    explicit Name(Common::SoundManager& sound) : Base(Address, sound) {}

// The Home HUD: its InitializeView runs its BindView, which ends with the base BindView.
class HomeHudLike : public ViewPresenterBase
{
public:
    FIXTURE_PRESENTER(HomeHudLike, ViewPresenterBase, "Templates/FixtureHUD")
    void InitializeView() override { BindView(); }

protected:
    void BindView() override { ViewPresenterBase::BindView(); }
};

// The play HUD: base InitializeView first, its BindView ends with the base one.
class PlayHudLike : public ViewPresenterBase
{
public:
    FIXTURE_PRESENTER(PlayHudLike, ViewPresenterBase, "Templates/FixtureHUD")
    void InitializeView() override { ViewPresenterBase::InitializeView(); }

protected:
    void BindView() override { ViewPresenterBase::BindView(); }
};

// The level intro popup: base InitializeView first, no BindView of its own.
class LevelIntroLike : public ViewPresenterBase
{
public:
    FIXTURE_PRESENTER(LevelIntroLike, ViewPresenterBase, "Templates/FixtureHUD")
    void InitializeView() override { ViewPresenterBase::InitializeView(); }
};

// The level finish popup: its BindView does not run the base one.
class LevelFinishLike : public ViewPresenterBase
{
public:
    FIXTURE_PRESENTER(LevelFinishLike, ViewPresenterBase, "Templates/FixtureHUD")

protected:
    void BindView() override {}
};

// The leave-game popup and the settings screen: their BindView runs the ScreenViewPresenter one.
class SettingsLike : public ScreenViewPresenter
{
public:
    FIXTURE_PRESENTER(SettingsLike, ScreenViewPresenter, "Templates/FixtureScreen")

protected:
    void BindView() override { ScreenViewPresenter::BindView(); }
};

// The location upgrade screen runs the ScreenViewPresenter BindView first, the bank screen last.
class LocationUpgradeLike : public ScreenViewPresenter
{
public:
    FIXTURE_PRESENTER(LocationUpgradeLike, ScreenViewPresenter, "Templates/FixtureScreen")
    void InitializeView() override { ScreenViewPresenter::BindView(); }
};

class BankLike : public ScreenViewPresenter
{
public:
    FIXTURE_PRESENTER(BankLike, ScreenViewPresenter, "Templates/FixtureScreen")
    void InitializeView() override { ScreenViewPresenter::BindView(); }
};

#undef FIXTURE_PRESENTER

struct SoundCase
{
    const char* Screen;
    std::function<engine::assets::InstantiationHandle(Core::UI::UIManager&)> Open;
    bool Connected;
};

template <class T> std::function<engine::assets::InstantiationHandle(Core::UI::UIManager&)> Opener()
{
    return [](Core::UI::UIManager& ui) { return ui.CreateUIViewPresenter<T>(); };
}

class ButtonSoundTests : public uitest::UIFrameworkFixture, public ::testing::WithParamInterface<SoundCase>
{
protected:
    ButtonSoundTests() { LoadScene("Scenes/TutorialFixture"); }
};

TEST_P(ButtonSoundTests, ATemplateButtonPlaysTheSoundOnlyWhereTheBaseBindViewRan)
{
    const SoundCase& c = GetParam();
    auto handle = c.Open(UI());
    Frame();
    ASSERT_TRUE(handle.Succeeded()) << c.Screen;
    const int before = ButtonPresses();
    Tap(Find("SoundButton"));
    EXPECT_EQ(ButtonPresses() - before, c.Connected ? 1 : 0)
        << c.Screen
        << (c.Connected ? ": one press plays the button sound once" : ": the press plays nothing");
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonSoundTests,
                         ::testing::Values(SoundCase{"HomeHUD", Opener<HomeHudLike>(), true},
                                           SoundCase{"PlayHUD", Opener<PlayHudLike>(), true},
                                           SoundCase{"LevelIntroPopup", Opener<LevelIntroLike>(), true},
                                           SoundCase{"LevelFinishPopup", Opener<LevelFinishLike>(), false},
                                           SoundCase{"SettingsScreen", Opener<SettingsLike>(), false},
                                           SoundCase{"LocationUpgradeScreen", Opener<LocationUpgradeLike>(),
                                                     false},
                                           SoundCase{"BankScreen", Opener<BankLike>(), false}),
                         [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
