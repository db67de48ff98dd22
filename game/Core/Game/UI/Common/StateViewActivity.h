#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Core::Game::UI::Common
{

// Shows its own object in the named states it lists and hides it in every other state. A
// StateViewContainer tells it the current state.
class StateViewActivity : public engine::Component
{
public:
    // Activates the object when `state` is one of the listed names (exact, case-sensitive
    // comparison), deactivates it otherwise.
    void OnStateChange(const std::string& state);

    // Authored data: the state names in which the object is shown.
    [[nodiscard]] const std::vector<std::string>& StatesActive() const { return _statesActive; }
    void SetStatesActive(std::vector<std::string> states) { _statesActive = std::move(states); }

    static void RegisterType(engine::assets::TypeRegistrar<StateViewActivity>& type)
    {
        type.Field("_statesActive", &StateViewActivity::_statesActive);
    }

private:
    std::vector<std::string> _statesActive;
};

} // namespace Core::Game::UI::Common
