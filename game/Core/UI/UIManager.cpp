#include "game/Core/UI/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RunLocal.h"
#include "game/Core/UI/UIRoot.h"

#include <map>
#include <stdexcept>

namespace Core::UI
{

using Elements::Base::ViewBase;
using Elements::Base::ViewPresenterBase;

namespace
{

using ShowPopupHandler = void (UIManager::*)(const Signals::ShowPopupSignal&);
constexpr ShowPopupHandler SHOW_POPUP_HANDLER = &UIManager::CreateUIViewPresenter;

struct PresenterTypesTag;

} // namespace

UIManager::UIManager(engine::di::Container& container, engine::signals::SignalBus& signalBus,
                     UI::UIRoot& uiRoot)
    : _container(container), _uiRoot(uiRoot), _signalBus(signalBus)
{
}

UIManager::~UIManager() = default;

void UIManager::Initialize() { SignalsSubscribe(); }

void UIManager::Dispose()
{
    SignalsUnsubscribe();
    _life.reset();
    _presenters.clear();
}

void UIManager::SignalsSubscribe() { _signalBus.Subscribe(this, SHOW_POPUP_HANDLER); }

void UIManager::SignalsUnsubscribe() { _signalBus.Unsubscribe(this, SHOW_POPUP_HANDLER); }

void UIManager::CreateUIViewPresenter(const Signals::ShowPopupSignal& signal)
{
    const Factory* found = FindFactory(signal.PresenterType());
    if (found == nullptr)
    {
        throw std::logic_error(
            std::string("ShowPopupSignal names the unregistered presenter type ") +
            signal.PresenterType().name() +
            "; register it with UIManager::RegisterPresenterType<T>() in its scene installer");
    }
    // A copy: building the presenter may register further presenter types.
    const Factory factory = *found;
    Created created = factory(_container);
    (void)CreateUIView(std::move(created.Presenter));
}

engine::assets::InstantiationHandle UIManager::CreateUIView(std::shared_ptr<ViewPresenterBase> viewPresenter)
{
    if (!viewPresenter)
    {
        throw std::logic_error(
            "CreateUIView was given no view presenter: the presenter type must derive from "
            "ViewPresenterBase");
    }
    // The view is placed at the root's origin when it is built, not at where the root was when
    // it was asked for: the window may be resized in between, moving the root.
    engine::Transform& parent = _uiRoot.Transform();
    const engine::assets::InstantiationHandle instantiation =
        engine::assets::AssetLoader::InstantiateAsync(viewPresenter->TemplateAddress(), &parent);
    _presenters.push_back(viewPresenter);

    // The caller's handle completes only after the set-up steps, so that a screen that could
    // not be set up reaches an awaiting caller as a failure.
    const engine::assets::InstantiationHandle screen = engine::assets::InstantiationHandle::Start();
    const std::weak_ptr<char> scene = _life;
    const std::weak_ptr<ViewPresenterBase> presenter = viewPresenter;
    instantiation.AddCompletionCallback([this, scene, presenter, instantiation, screen] {
        const std::shared_ptr<ViewPresenterBase> live = presenter.lock();
        if (scene.expired() || !live || screen.Released() ||
            instantiation.Status() == engine::assets::OperationStatus::Canceled)
        {
            // The scene ended first, or nobody wants the screen any more: what was made is not
            // left behind, and nothing of the ended scene is touched.
            instantiation.Release();
            screen.Fail("the screen was not opened: its scene ended, or its handle was released, first",
                        engine::assets::OperationStatus::Canceled);
            return;
        }
        try
        {
            CompleteView(instantiation, live);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(error.what());
            Forget(live.get());
            // No screen is shown: the template's root does not stay under the UI root.
            instantiation.Release();
            screen.Fail(error.what());
            return;
        }
        screen.Complete(instantiation.Result());
    });
    return screen;
}

void UIManager::CompleteView(const engine::assets::InstantiationHandle& handle,
                             const std::shared_ptr<ViewPresenterBase>& viewPresenter)
{
    if (!handle.Succeeded())
    {
        throw std::runtime_error("the view template '" + viewPresenter->TemplateAddress() +
                                 "' was not instantiated: " + handle.Error());
    }
    // 1. The view at the template's root; children are not searched.
    ViewBase* view = handle.Result()->GetComponent<ViewBase>();
    if (view == nullptr)
    {
        throw std::runtime_error("the view template '" + viewPresenter->TemplateAddress() +
                                 "' has no ViewBase component on its root object");
    }
    // 2. Only the root view is injected.
    _container.Inject(*view);
    // 3. and 4.
    viewPresenter->View = view;
    viewPresenter->InitializeView();
    // A closed screen's presenter lives on only as long as its view: its listeners are the
    // view's, and closing has ended whatever else it was attached to.
    view->KeepPresenter(viewPresenter);
    const std::weak_ptr<char> scene = _life;
    const ViewPresenterBase* closed = viewPresenter.get();
    view->OnClose.Add([this, scene, closed] {
        if (!scene.expired())
        {
            Forget(closed);
        }
    });
    // 5.
    view->Show();
}

void UIManager::Forget(const ViewPresenterBase* viewPresenter)
{
    std::erase_if(_presenters, [viewPresenter](const auto& kept) { return kept.get() == viewPresenter; });
}

void UIManager::RegisterFactory(std::type_index type, Factory factory)
{
    Factories()[type] = std::move(factory);
}

std::map<std::type_index, UIManager::Factory>& UIManager::Factories()
{
    return engine::RunRegistry<PresenterTypesTag, std::type_index, Factory>::Layer();
}

const UIManager::Factory* UIManager::FindFactory(std::type_index type)
{
    return engine::RunRegistry<PresenterTypesTag, std::type_index, Factory>::Find(type);
}

} // namespace Core::UI
