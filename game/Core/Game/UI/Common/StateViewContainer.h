#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Core/Game/UI/Common/StateViewActivity.h"

#include <string>
#include <vector>

namespace Core::Game::UI::Common
{

// Holds a named state and shows or hides the views it controls by that name. The state is
// applied once when the component wakes and again on every assignment of State, also when
// the same name is assigned again.
class StateViewContainer : public engine::Component
{
public:
    [[nodiscard]] const std::string& State() const { return _state; }
    void SetState(std::string state);

    // Tells every live view the current state, in list order; empty and destroyed entries
    // are skipped.
    void NotifyViews();

    // Authored data: the controlled views in notification order, and the initial state.
    void SetViews(std::vector<engine::Handle<StateViewActivity>> views) { _views = std::move(views); }
    [[nodiscard]] const std::vector<engine::Handle<StateViewActivity>>& Views() const { return _views; }
    void SetInitialState(std::string state) { _state = std::move(state); }

    static void RegisterType(engine::assets::TypeRegistrar<StateViewContainer>& type)
    {
        type.Field("_views", &StateViewContainer::_views).Field("_state", &StateViewContainer::_state);
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<StateViewActivity>> _views;
    std::string _state;
};

} // namespace Core::Game::UI::Common
