/*
 * Switches the object's active state by looking up the given state name; an empty list hides it in
 * every state.
 */
#include "game/Core/Game/UI/Common/StateViewActivity.h"

#include <algorithm>

namespace Core::Game::UI::Common
{

void StateViewActivity::OnStateChange(const std::string& state)
{
    const bool shown = std::find(_statesActive.begin(), _statesActive.end(), state) != _statesActive.end();
    GameObject().SetActive(shown);
}

} // namespace Core::Game::UI::Common
