#pragma once

#include "engine/core/Event.h"
#include "game/Core/UI/Elements/UIElement.h"

#include <memory>

namespace engine::assets
{
template <class T> class TypeRegistrar;
}

namespace Core::UI::Elements::Base
{

// The view of a screen: the component at the root of a view template that holds its widgets
// and three callbacks. The presenter of the screen attaches to the callbacks; the view raises
// them.
class ViewBase : public UIElement
{
public:
    engine::Event<> OnShow;
    engine::Event<> OnClose;
    engine::Event<> OnButtonPressPlaySound;

    // OnShow, then the view's object is activated.
    virtual void Show();
    // OnClose, then the view's object is deactivated and destroyed.
    virtual void Close();
    // Empties the three callbacks.
    virtual void Clear();

    // For buttons of the view template, which bind their click to it.
    void PlayButtonSound();

    // Keeps the view's presenter alive as long as the view lives (UIManager hands it over when
    // the screen is set up), so that a closed screen's presenter goes with its view.
    void KeepPresenter(std::shared_ptr<void> presenter) { _presenter = std::move(presenter); }

    static void RegisterType(engine::assets::TypeRegistrar<ViewBase>& type);

protected:
    ViewBase() = default;

    // However the view's object is destroyed, its callbacks are emptied; OnClose is raised only
    // by Close.
    void OnDestroy() override;

private:
    std::shared_ptr<void> _presenter;
};

} // namespace Core::UI::Elements::Base
