#pragma once

#include "engine/core/Handle.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/ui/Forward.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"

namespace Core::Game::Play::UI::Popup
{

// The level intro popup's view: the level's number of orders and its time.
class LevelIntroPopupView final : public Core::UI::Elements::Base::ViewBase
{
public:
    ~LevelIntroPopupView() override;

    engine::Handle<engine::ui::Text> OrdersAmount;
    engine::Handle<engine::ui::Text> TimeToComplete;

    // Cancelled when the view's object is gone, however it went (its own presenter's
    // destruction, or the end of its scene): a wait that belongs to this view ends with it.
    [[nodiscard]] engine::CancellationToken LifetimeToken() const { return _lifetime.Token(); }

    static void RegisterType(engine::assets::TypeRegistrar<LevelIntroPopupView>& type);

private:
    engine::CancellationSource _lifetime;
};

} // namespace Core::Game::Play::UI::Popup
