#pragma once

#include "engine/core/Handle.h"
#include "game/Common/Forward.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

#include <memory>
#include <string>

namespace Core::UI::Elements::Base
{

// The base of every presenter: the plain object that carries a screen's logic. It names the
// screen's view template; UIManager builds it through the scene container, instantiates the
// template, assigns View and calls InitializeView once, before the view is shown.
//
// UIManager keeps every presenter it made until its screen is closed (the closed view then keeps
// it until the view is destroyed) or until its scene ends. A presenter whose own tasks may
// outlive that holds itself through shared_from_this() for their duration.
class ViewPresenterBase : public std::enable_shared_from_this<ViewPresenterBase>
{
public:
    ViewPresenterBase(std::string templateAddress, Common::SoundManager& soundManager);
    virtual ~ViewPresenterBase();
    ViewPresenterBase(const ViewPresenterBase&) = delete;
    ViewPresenterBase& operator=(const ViewPresenterBase&) = delete;

    [[nodiscard]] const std::string& TemplateAddress() const { return _templateAddress; }
    [[nodiscard]] Common::SoundManager& SoundManager() const { return _soundManager; }

    // The presenters alive in the current run: a long session shows here whether screens leave
    // presenters behind.
    [[nodiscard]] static std::size_t LiveCount();

    // Sets the view up; the base body runs BindView.
    virtual void InitializeView();

    // The screen's view: empty until UIManager assigns it, then never changed.
    engine::Handle<ViewBase> View;

protected:
    // Routes the view's button-press callback to the button sound.
    virtual void BindView();

    // The one message for a view of the wrong class: names this presenter, the class its view
    // must have, and the template whose root must be of that class.
    [[noreturn]] void ThrowViewIsNot(const std::string& viewType) const;

private:
    void PlayButtonSound();

    const std::string _templateAddress;
    Common::SoundManager& _soundManager;
    // The live count of the run this presenter was made in; it is left when the presenter goes,
    // even after its run's state has ended.
    const std::shared_ptr<std::size_t> _liveCount;
};

} // namespace Core::UI::Elements::Base
