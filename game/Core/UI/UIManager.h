#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Signals/ISignalListener.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"
#include "game/Core/UI/UIRoot.h"

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Core::UI
{

// The scene's screen factory. It opens a screen from a presenter type, either for a
// ShowPopupSignal or for a scene context that awaits it: it builds the presenter through the
// scene container, instantiates the presenter's view template under the UI root and, when the
// instantiation completes, sets the pair up in a fixed order.
//
// A presenter type opened by signal must be registered once (RegisterPresenterType<T>()), since
// the signal carries only the type's identity; the scene installer that knows its screens does it.
class UIManager final : public engine::di::IInitializable,
                        public engine::di::IDisposable,
                        public Signals::ISignalListener
{
public:
    using Dependencies = engine::di::Deps<engine::di::Container&, engine::signals::SignalBus&, UI::UIRoot&>;
    UIManager(engine::di::Container& container, engine::signals::SignalBus& signalBus, UI::UIRoot& uiRoot);
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager() override;

    void Initialize() override;
    void Dispose() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    // The handler of ShowPopupSignal: opens a screen of the signal's presenter type.
    void CreateUIViewPresenter(const Signals::ShowPopupSignal& signal);
    // Opens a screen of presenter type T; the handle completes after the view is shown, and
    // fails (an awaiting caller receives the failure) when the screen could not be set up.
    template <class T> engine::assets::InstantiationHandle CreateUIViewPresenter()
    {
        static_assert(std::is_base_of_v<Elements::Base::ViewPresenterBase, T>,
                      "CreateUIViewPresenter<T> needs a presenter class derived from ViewPresenterBase");
        return CreateUIView(_container.Instantiate<T>());
    }
    // Instantiates the presenter's view template under the UI root and runs the set-up steps
    // when the instantiation completes. The handle answered completes after those steps: with
    // the view's object, or failed (the template's root then destroyed) when the instantiation
    // failed or a step ended with an error.
    engine::assets::InstantiationHandle
    CreateUIView(std::shared_ptr<Elements::Base::ViewPresenterBase> viewPresenter);

    [[nodiscard]] engine::di::Container& Container() const { return _container; }
    [[nodiscard]] UI::UIRoot& UIRoot() const { return _uiRoot; }

    // Makes presenter type T known to the signal path.
    template <class T> static void RegisterPresenterType()
    {
        RegisterFactory(typeid(T), [](engine::di::Container& container) -> Created {
            std::shared_ptr<T> made = container.Instantiate<T>();
            if constexpr (std::is_base_of_v<Elements::Base::ViewPresenterBase, T>)
            {
                return {made, made};
            }
            else
            {
                return {made, nullptr};
            }
        });
    }

private:
    // The object built for a signal, and the same object as a presenter (empty when it is not one).
    struct Created
    {
        std::shared_ptr<void> Object;
        std::shared_ptr<Elements::Base::ViewPresenterBase> Presenter;
    };
    using Factory = std::function<Created(engine::di::Container&)>;
    static void RegisterFactory(std::type_index type, Factory factory);
    // The presenter types registered now go to: the running runtime's own, which serve that
    // runtime only, or, before any runtime, those that serve every runtime.
    static std::map<std::type_index, Factory>& Factories();
    // The factory of a presenter type, the runtime's own first; nullptr when it is not registered.
    [[nodiscard]] static const Factory* FindFactory(std::type_index type);

    // The completion steps, run when the instantiation completes while the scene still runs;
    // they throw when the screen cannot be set up.
    void CompleteView(const engine::assets::InstantiationHandle& handle,
                      const std::shared_ptr<Elements::Base::ViewPresenterBase>& viewPresenter);
    // Lets go of a presenter whose screen failed or was closed.
    void Forget(const Elements::Base::ViewPresenterBase* viewPresenter);

    engine::di::Container& _container;
    UI::UIRoot& _uiRoot;
    engine::signals::SignalBus& _signalBus;
    // Every presenter until its screen fails or is closed, or until the scene's services are
    // disposed. A shown view keeps its own presenter too, so a closed screen's presenter goes
    // with its view. A view destroyed without Close (a popup that destroys itself, a HUD at the
    // scene's end) may leave its presenter's subscriptions behind, so such a presenter stays
    // here for the scene's life.
    std::vector<std::shared_ptr<Elements::Base::ViewPresenterBase>> _presenters;
    // Expires when the scene's services are disposed: a completion arriving later touches
    // nothing of this scene.
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

} // namespace Core::UI
