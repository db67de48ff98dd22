#pragma once

#include <typeindex>
#include <typeinfo>

namespace Core::Signals
{

// Asks the current scene's UI manager to open a screen: carries the presenter class to build.
class ShowPopupSignal
{
public:
    explicit ShowPopupSignal(std::type_index presenterType) : _presenterType(presenterType) {}

    template <class TPresenter> [[nodiscard]] static ShowPopupSignal Of()
    {
        return ShowPopupSignal(std::type_index(typeid(TPresenter)));
    }

    [[nodiscard]] std::type_index PresenterType() const { return _presenterType; }

private:
    std::type_index _presenterType;
};

} // namespace Core::Signals
