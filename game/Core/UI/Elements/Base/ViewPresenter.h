#pragma once

#include "engine/core/TypeName.h"
#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

namespace Core::UI::Elements::Base
{

// A presenter whose view is of one class, TView. TypedView() is the one way to that view: it
// checks the class of the view that UIManager assigned and names the fix when the template's root
// is of another class. TBase is the presenter base whose behaviour the presenter keeps (a screen's
// presenter derives through ScreenViewPresenter, so that its veil closes it).
template <class TView, class TBase = ViewPresenterBase> class ViewPresenter : public TBase
{
public:
    using TBase::TBase;

protected:
    // The view as TView. Throws std::logic_error, naming the presenter, TView and the template,
    // when the view is empty or of another class.
    [[nodiscard]] TView& TypedView() const
    {
        auto* view = dynamic_cast<TView*>(this->View.Get());
        if (view == nullptr)
        {
            this->ThrowViewIsNot(engine::TypeName<TView>());
        }
        return *view;
    }
};

} // namespace Core::UI::Elements::Base
