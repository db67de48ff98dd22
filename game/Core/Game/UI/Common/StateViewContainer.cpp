/*
 * Stores the state name before passing it on, so each live view compares its list with the new
 * name, not the previous one.
 */
#include "game/Core/Game/UI/Common/StateViewContainer.h"

namespace Core::Game::UI::Common
{

void StateViewContainer::SetState(std::string state)
{
    _state = std::move(state);
    NotifyViews();
}

void StateViewContainer::NotifyViews()
{
    for (const auto& view : _views)
    {
        if (StateViewActivity* live = view.Get())
        {
            live->OnStateChange(_state);
        }
    }
}

void StateViewContainer::Awake() { NotifyViews(); }

} // namespace Core::Game::UI::Common
