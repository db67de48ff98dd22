/*
 * Drives the UI manager through a running fixture scene: a test asks for a presenter, either by
 * firing ShowPopupSignal on the scene bus or by calling CreateUIViewPresenter or CreateUIView,
 * then advances frames and looks at the resulting views and logged errors. The small presenter
 * classes differ mainly in their template path, so each selects one outcome, such as a closable
 * screen, a missing root view or a view of another class. The order of set-up is read from the
 * shared Steps() list, which NotingPresenter appends to. Templates load asynchronously, so nothing
 * can be expected of a view until Frame() has run.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"
#include "game/Core/UI/UIFrameworkFixture.h"
#include "game/Core/UI/UIRoot.h"

#include <gtest/gtest.h>

namespace
{

using Core::UI::Elements::Base::ViewBase;
using Core::UI::Elements::Base::ViewPresenterBase;
using Core::UI::Elements::Screen::ScreenView;
using Core::UI::Elements::Screen::ScreenViewPresenter;
using uitest::Steps;

// A presenter that notes its set-up steps; its set-up reaches the base BindView.
class NotingPresenter : public ViewPresenterBase
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit NotingPresenter(Common::SoundManager& sound) : ViewPresenterBase("Templates/FixtureHUD", sound)
    {
    }
    void InitializeView() override
    {
        // Noted before the base call, so it comes ahead of "bind", which the base set-up reaches
        // through the virtual BindView. The text depends on View, so the expected list also proves
        // that the view was assigned before this call.
        Steps().push_back(View ? "initialize with its view" : "initialize without a view");
        ViewPresenterBase::InitializeView();
    }

protected:
    void BindView() override
    {
        Steps().push_back("bind");
        ViewPresenterBase::BindView();
    }
};

// Uses the template whose view the veil can close. The fixture constructor registers it, so it can
// be opened by signal.
class ClosablePresenter : public ScreenViewPresenter
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit ClosablePresenter(Common::SoundManager& sound)
        : ScreenViewPresenter("Templates/FixtureScreen", sound)
    {
    }
};

// Left unregistered by the fixture constructor: one test creates it directly, and another expects
// firing its signal to throw. Registering it there would break the second.
class NoVeilPresenter : public ScreenViewPresenter
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit NoVeilPresenter(Common::SoundManager& sound)
        : ScreenViewPresenter("Templates/FixtureScreenNoVeil", sound)
    {
    }
};

class NoViewPresenter : public ViewPresenterBase
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit NoViewPresenter(Common::SoundManager& sound) : ViewPresenterBase("Templates/NoView", sound) {}
    void InitializeView() override { Steps().push_back("initialize"); }
};

// A closable screen's presenter given a template whose view cannot close.
class MisplacedScreenPresenter : public ScreenViewPresenter
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit MisplacedScreenPresenter(Common::SoundManager& sound)
        : ScreenViewPresenter("Templates/FixtureHUD", sound)
    {
    }
};

// A screen view of a class of its own, which no fixture template has at its root.
class NamedScreenView : public ScreenView
{
};

// A typed screen presenter (as the bank's and the upgrade screen's are) given a template whose
// root is a plain ScreenView: its first reach for the typed view is refused with the fix.
class WrongTypedScreenPresenter
    : public Core::UI::Elements::Base::ViewPresenter<NamedScreenView, ScreenViewPresenter>
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit WrongTypedScreenPresenter(Common::SoundManager& sound)
        : ViewPresenter("Templates/FixtureScreen", sound)
    {
    }
    void InitializeView() override
    {
        // The screen set-up runs first, then TypedView() forces the typed look-up while still
        // inside set-up. Its result is dropped because the test reads only the logged error.
        ScreenViewPresenter::InitializeView();
        (void)TypedView();
    }
};

// Counts its live instances, so that a test sees when the presenters are released.
class CountedPresenter : public ScreenViewPresenter
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit CountedPresenter(Common::SoundManager& sound)
        : ScreenViewPresenter("Templates/FixtureScreen", sound)
    {
        // Goes up here and down in the destructor, so the count returns to 0 only when the
        // presenters built this way have been destroyed.
        ++Live;
    }
    ~CountedPresenter() override { --Live; }
    // Static, so the count carries over between tests of one run. The tests compare it with
    // absolute values and therefore need it to be back at 0 when an earlier one ends.
    static inline int Live = 0;
};

// Not a presenter at all.
class NotAPresenter
{
};

class UIManagerTests : public uitest::UIFrameworkFixture
{
protected:
    UIManagerTests()
    {
        Core::UI::UIManager::RegisterPresenterType<NotingPresenter>();
        Core::UI::UIManager::RegisterPresenterType<ClosablePresenter>();
        // Registration itself accepts a class that is no presenter; the error is expected later,
        // when a signal asks for it.
        Core::UI::UIManager::RegisterPresenterType<NotAPresenter>();
        LoadScene("Scenes/TutorialFixture");
    }

    // Takes the signal route, where the presenter is named by its type alone. The type must be
    // registered beforehand, and an exception raised while the signal is handled passes through
    // TryFire to the caller.
    template <class T> void Open() { SceneBus->TryFire(Core::Signals::ShowPopupSignal::Of<T>()); }

    // The views at the roots of instantiated templates.
    [[nodiscard]] std::vector<ViewBase*> Views()
    {
        std::vector<ViewBase*> roots;
        for (ViewBase* view : Game.Runtime().Scenes().FindComponents<ViewBase>())
        {
            // The search can also return views nested inside a template, so only those whose
            // parent is the UI root's own object are kept. The HUD template has a root view and a
            // nested one, and adds one entry.
            if (view->GameObject().Parent() == &Scene->Resolve<Core::UI::UIRoot>().GameObject())
            {
                roots.push_back(view);
            }
        }
        return roots;
    }
};

// The manager is taken by reference, so it must outlive the suspended coroutine. The step after
// the co_await marks the moment the caller goes on, and is reached only when creation succeeds.
engine::Task<> AwaitHud(Core::UI::UIManager& ui)
{
    co_await ui.CreateUIViewPresenter<NotingPresenter>();
    Steps().push_back("caller resumes");
}

TEST_F(UIManagerTests, CompletionRunsItsFiveStepsInOrderBeforeAnAwaitingCallerResumes)
{
    engine::Task<> caller = AwaitHud(UI());
    EXPECT_TRUE(Steps().empty()) << "nothing is set up inside the call; the template loads first";
    Frame();
    // "initialize" and "bind" come from NotingPresenter and the last step from AwaitHud. Comparing
    // the whole list checks the order and also rules out a repeated or additional step.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"inject", "initialize with its view", "bind", "show",
                                                 "caller resumes"}));
    ASSERT_EQ(Views().size(), 1u) << "the view is active once the caller resumes";
    EXPECT_EQ(Views()[0]->GameObject().Parent(), &Scene->Resolve<Core::UI::UIRoot>().GameObject())
        << "views are created under the UI root";
    EXPECT_TRUE(caller.IsSucceeded());
}

TEST_F(UIManagerTests, OnlyTheTemplatesRootViewIsInjected)
{
    (void)UI().CreateUIViewPresenter<NotingPresenter>();
    // Capturing has to begin before the frames, since the nested view's error is logged while they
    // run. Two frames are run, so an injection arriving a frame late would be counted too.
    engine::LogCapture log;
    Frame();
    Frame();
    EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "inject"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NestedView"))
        << "the nested view starts without a UICamera";
}

TEST_F(UIManagerTests, TwoSignalsOpenTwoPresentersAndTwoViews)
{
    // Both signals are fired before any frame runs, so the second request is made while the first
    // template is still to be built.
    Open<ClosablePresenter>();
    Open<ClosablePresenter>();
    Frame();
    const auto views = Game.Runtime().Scenes().FindComponents<ScreenView>();
    // Asserted rather than expected, because views[0] is read next and must exist.
    ASSERT_EQ(views.size(), 2u) << "there is no guard against opening a screen twice";
    views[0]->Close();
    Frame();
    // The scene is searched again, since the earlier list still holds the pointer to the closed
    // view.
    EXPECT_EQ(Game.Runtime().Scenes().FindComponents<ScreenView>().size(), 1u)
        << "closing one leaves the other";
}

TEST_F(UIManagerTests, TheVeilClosesAScreenView)
{
    Open<ClosablePresenter>();
    Frame();
    ASSERT_EQ(Game.Runtime().Scenes().FindComponents<ScreenView>().size(), 1u);
    int closes = 0;
    // The view exists only after the frame above, so the listener cannot be added sooner.
    // Counting, rather than setting a flag, shows that one tap closes the screen once: a second
    // close would give 2.
    Game.Runtime().Scenes().FindComponent<ScreenView>()->OnClose.Add([&] { ++closes; });
    // A tap beside the screen's panel lands on the veil.
    engine::PointerInput::QueueClick({20.0f, 20.0f});
    // The queued click is handled while frames run. Since a closed view is looked for only after a
    // further frame in the other tests, a second one is run here as well.
    Frame();
    Frame();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Game.Runtime().Scenes().FindComponents<ScreenView>().empty());
}

TEST_F(UIManagerTests, AScreenViewWithoutAVeilGetsNoVeilListener)
{
    (void)UI().CreateUIViewPresenter<NoVeilPresenter>();
    Frame();
    auto& backdrop = *Find("FixtureScreenNoVeil/Backdrop").GetComponent<engine::ui::Button>();
    // The listener count tells a button with no listener from one whose listener happens to do
    // nothing; the tap below then checks the visible effect.
    EXPECT_EQ(backdrop.OnClick.ListenerCount(), 0u);
    Tap(backdrop.GameObject());
    EXPECT_EQ(Game.Runtime().Scenes().FindComponents<ScreenView>().size(), 1u) << "the screen stays open";
}

TEST_F(UIManagerTests, OnCloseIsRaisedOnlyByClose)
{
    (void)UI().CreateUIViewPresenter<NotingPresenter>();
    Frame();
    ViewBase& view = *Views()[0];
    int closes = 0;
    view.OnClose.Add([&] { ++closes; });
    // With the OnClose listener above, this gives the view two callbacks to drop, so a count of 0
    // after the destroy is not true merely because nobody had subscribed.
    view.OnShow.Add([] {});
    // The count is static and Steps() already holds the set-up steps, so both are reset just
    // before the destroy. What they hold afterwards comes from the destroy alone.
    uitest::FixtureView::ListenersLeftAtDestroy = 0;
    Steps().clear();
    engine::Object::Destroy(&view.GameObject());
    Frame();
    EXPECT_EQ(closes, 0) << "a view destroyed without Close does not raise OnClose";
    EXPECT_EQ(Steps(), (std::vector<std::string>{"clear", "clear"}))
        << "the destroy callback runs the view class's Clear, for the root view and the nested one";
    EXPECT_EQ(uitest::FixtureView::ListenersLeftAtDestroy, 0u) << "and the callbacks are emptied";
}

TEST_F(UIManagerTests, AnInstantiationCompletingAfterTheSceneEndedTouchesNothing)
{
    // Built here rather than by the UI manager, so that the test holds the presenter and can still
    // read its View after the scene has ended.
    auto presenter = Project().Instantiate<NotingPresenter>();
    engine::assets::InstantiationHandle handle = UI().CreateUIView(presenter);
    EndScene(); // the scene's services are disposed before the template has loaded
    Frame();
    Frame();
    EXPECT_TRUE(Steps().empty()) << "no view is injected, assigned, initialised or shown";
    EXPECT_FALSE(presenter->View);
    EXPECT_TRUE(Game.Runtime().Scenes().FindComponents<ViewBase>(true).empty())
        << "what was made is not left behind";
}

TEST_F(UIManagerTests, ASignalAfterDisposeOpensNothing)
{
    // The type is registered on purpose: a count of 0 below then cannot be put down to an unknown
    // presenter type.
    Core::UI::UIManager::RegisterPresenterType<CountedPresenter>();
    EndScene();
    // The scene's own bus: the one UIManager listens on.
    SceneBus->TryFire(Core::Signals::ShowPopupSignal::Of<CountedPresenter>());
    EXPECT_EQ(CountedPresenter::Live, 0) << "no presenter is even built: the subscription has ended";
    EXPECT_EQ(engine::assets::AssetLoader::PendingCount(), 0u) << "no template starts loading";
    Frame();
    EXPECT_TRUE(Views().empty());
}

TEST_F(UIManagerTests, AnUnregisteredOrNonPresenterTypeFailsLoudly)
{
    // This type is registered but is no presenter, while the one below is a presenter that is not
    // registered. Both causes surface as std::logic_error at the firing call.
    EXPECT_THROW(Open<NotAPresenter>(), std::logic_error)
        << "the error reaches the code that fired the signal";
    EXPECT_THROW(Open<NoVeilPresenter>(), std::logic_error) << "a presenter type must be registered";
    Frame();
    EXPECT_TRUE(Views().empty()) << "nothing is instantiated";
}

engine::Task<> AwaitNoView(Core::UI::UIManager& ui)
{
    co_await ui.CreateUIViewPresenter<NoViewPresenter>();
    // Must not be reached: the failure is rethrown at the co_await and ends the coroutine there.
    Steps().push_back("caller resumes as succeeded");
}

TEST_F(UIManagerTests, ATemplateWithoutARootViewFailsTheAwaitingCallerAndLeavesNothing)
{
    // The template is asked for twice: once with a presenter the test holds, so that its View can
    // be checked, and once through an awaiting coroutine, so that the failure can be checked.
    auto presenter = Project().Instantiate<NoViewPresenter>();
    (void)UI().CreateUIView(presenter);
    engine::Task<> caller = AwaitNoView(UI());
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ViewBase")) << "the error names the missing view";
    EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "inject"), 0)
        << "the root is the only place searched";
    EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "caller resumes as succeeded"), 0);
    EXPECT_FALSE(presenter->View);
    ASSERT_TRUE(caller.IsDone());
    EXPECT_TRUE(caller.IsFailed()) << "the awaiting caller receives the failure";
    // The task carries the failure as an exception, which comes out again when the result is read.
    // Its text is searched for the same words as the log.
    try
    {
        caller.Result();
    }
    catch (const std::exception& error)
    {
        EXPECT_NE(std::string(error.what()).find("no ViewBase"), std::string::npos) << error.what();
    }
    // Gives the destruction a further frame to take effect before the root's children are listed.
    Frame();
    for (const auto& child : Scene->Resolve<Core::UI::UIRoot>().GameObject().Children())
    {
        EXPECT_NE(child->Name(), "NoView") << "the orphan root is destroyed";
    }
}

TEST_F(UIManagerTests, AClosedScreensPresenterIsReleasedWithItsView)
{
    Core::UI::UIManager::RegisterPresenterType<CountedPresenter>();
    // The count is checked within each cycle, not just at the end: a presenter left over from
    // cycle 0 would already make Live 2 in cycle 1.
    for (int cycle = 0; cycle < 50; ++cycle)
    {
        Open<CountedPresenter>();
        Frame();
        ASSERT_EQ(Game.Runtime().Scenes().FindComponents<ScreenView>().size(), 1u) << "cycle " << cycle;
        EXPECT_EQ(CountedPresenter::Live, 1) << "an open screen keeps its presenter";
        Game.Runtime().Scenes().FindComponent<ScreenView>()->Close();
        Frame();
    }
    EXPECT_EQ(CountedPresenter::Live, 0) << "50 open/close cycles keep no presenter";

    // A view destroyed without Close may leave its presenter's subscriptions behind: that
    // presenter stays until the scene's services are disposed.
    (void)UI().CreateUIViewPresenter<CountedPresenter>();
    Frame();
    ASSERT_EQ(CountedPresenter::Live, 1);
    engine::Object::Destroy(&Game.Runtime().Scenes().FindComponent<ScreenView>()->GameObject());
    Frame();
    EXPECT_EQ(CountedPresenter::Live, 1);
    EndScene();
    EXPECT_EQ(CountedPresenter::Live, 0);
}

TEST_F(UIManagerTests, AScreenPresenterWhoseViewIsNotAScreenViewReportsIt)
{
    // The test holds the presenter so that its View can be examined after the frame. The HUD
    // template does have a view at its root, only not a ScreenView, so this differs from the case
    // of a missing view.
    auto presenter = Project().Instantiate<MisplacedScreenPresenter>();
    (void)UI().CreateUIView(presenter);
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(dynamic_cast<ScreenView*>(presenter->View.Get()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must be a ScreenView")) << "the fix is named";
}

TEST_F(UIManagerTests, ATypedPresenterWhoseViewIsOfAnotherClassNamesBothAndTheTemplate)
{
    auto presenter = Project().Instantiate<WrongTypedScreenPresenter>();
    (void)UI().CreateUIView(presenter);
    engine::LogCapture log;
    Frame();
    // The adjacent literals join into one string, so the log has to contain this exact sentence,
    // with both class names given without their namespaces.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "the view of WrongTypedScreenPresenter must be a NamedScreenView; put one at "
                             "the root of the template 'Templates/FixtureScreen'"));
}

TEST_F(UIManagerTests, AViewAskedForBeforeTheScreenChangesSizeStillCoversTheNewScreen)
{
    // The window is resized between asking for the view and its template being built: the UI
    // root moves to the new screen's centre, and the view must follow it rather than keep the
    // place the root had when it was asked for.
    (void)UI().CreateUIViewPresenter<NotingPresenter>();
    // The resize falls between the request and the frame that builds the template, which is the
    // only time the root can move under a pending load. Layout() is called by hand so that the
    // root has already moved when the view is made.
    engine::Screen::SetSize(760, 480);
    engine::ui::UiSystem::Layout();
    Frame();
    ASSERT_EQ(Views().size(), 1u);
    const engine::GameObject& view = Views()[0]->GameObject();
    EXPECT_EQ(view.Transform().LocalPosition(), engine::Vector3{}) << "the view sits at the UI root's origin";
    const engine::ui::ScreenRect rect = view.GetComponent<engine::ui::RectTransform>()->ScreenRectangle();
    // A rectangle from (0, 0) with a size of 760 by 480 is the entire new screen. The half-unit
    // tolerance allows for floating-point layout arithmetic.
    EXPECT_NEAR(rect.X, 0.0f, 0.5f);
    EXPECT_NEAR(rect.Y, 0.0f, 0.5f);
    EXPECT_NEAR(rect.Width, 760.0f, 0.5f);
    EXPECT_NEAR(rect.Height, 480.0f, 0.5f);
}

} // namespace
