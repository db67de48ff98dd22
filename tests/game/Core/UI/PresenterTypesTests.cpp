// The presenter types a run registers serve that run only; those registered before any runtime
// serve every run.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/UI/UIManager.h"
#include "game/Core/UI/UIRoot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using Core::Signals::ShowPopupSignal;
using Core::UI::UIManager;

// Types the signal path can build; neither is a presenter, so a known one stops at the view.
struct RunOnlyType
{
};
struct StartUpType
{
};

// What opening a screen of type T by signal answers in a fresh scene of the current runtime.
template <class T> std::string OpenBySignal()
{
    engine::di::Container container;
    engine::signals::SignalBus bus;
    auto& root = engine::GameObject::Create("UIRoot").AddComponent<Core::UI::UIRoot>();
    UIManager manager(container, bus, root);
    try
    {
        manager.CreateUIViewPresenter(ShowPopupSignal::Of<T>());
    }
    catch (const std::logic_error& error)
    {
        return std::string(error.what()).find("unregistered presenter type") != std::string::npos
                   ? "unknown type"
                   : "built";
    }
    return "opened";
}

TEST(PresenterTypesTests, ARunsOwnPresenterTypesEndWithIt)
{
    {
        engine::Runtime runtime;
        EXPECT_EQ(OpenBySignal<RunOnlyType>(), "unknown type");
        UIManager::RegisterPresenterType<RunOnlyType>();
        EXPECT_EQ(OpenBySignal<RunOnlyType>(), "built");
    }
    engine::Runtime next;
    EXPECT_EQ(OpenBySignal<RunOnlyType>(), "unknown type");
}

TEST(PresenterTypesTests, PresenterTypesRegisteredBeforeAnyRuntimeServeEveryRun)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    UIManager::RegisterPresenterType<StartUpType>();
    for (int run = 0; run < 2; ++run)
    {
        engine::Runtime runtime;
        EXPECT_EQ(OpenBySignal<StartUpType>(), "built") << "run " << run;
    }
}

} // namespace
