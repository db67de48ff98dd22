/*
 * Writes three running totals into the state object of the driver's dump: entities, live
 * presenters and signal subscriptions. Each total is read afresh from its owner when the dump
 * asks, so nothing is cached here and the component needs no update or start-up step. The
 * subscription total comes from the signal bus in the project context's container and covers just
 * the signal types named in the call.
 */
#include "game/Core/Game/SessionCounts.h"

#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendProducerUpgradedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/LevelStartSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include "game/Core/Signals/TransactionSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"
#include "game/Sources/Generated/Contexts.h"

namespace Core::Game
{

namespace
{

// Adds up the bus's subscriber counts, one per type in the pack: two subscribers to one signal and
// one to another give 3. A fold over + has no value for an empty pack, so a call must name at
// least one signal.
template <class... Signals> std::size_t Subscriptions(const engine::signals::SignalBus& bus)
{
    return (bus.SubscriberCount<Signals>() + ...);
}

} // namespace

void SessionCounts::Describe(nlohmann::ordered_json& state) const
{
    const auto& contexts = Contexts::sharedInstance();
    // One sum for both contexts: 40 entities in game and 3 in input are reported as 43.
    state["entities"] = contexts->game->Count() + contexts->input->Count();
    state["presenters"] = Core::UI::Elements::Base::ViewPresenterBase::LiveCount();
    // Without a current project context the "subscriptions" key is left out rather than written as
    // 0.
    if (auto* project = engine::di::ProjectContext::Current())
    {
        state["subscriptions"] = Subscriptions<
            Signals::ShowPopupSignal, Signals::TransactionSignal, Signals::ConsumableAmountChangedSignal,
            Signals::ResetPlayerDataSignal, Signals::LevelStartSignal, Signals::LevelFinishSignal,
            Signals::SpawnFlyingConsumableSignal, Signals::UpdateLevelSystemExecutionStateSignal,
            Signals::DishCompletedSignal, UI::Ads::Signals::SendVideoAdsAvailableSignal,
            UI::Ads::Signals::SendVideoAdsStartedSignal, UI::Ads::Signals::SendVideoAdsWatchedSignal,
            UI::Ads::Signals::SendTutorialSignal, UI::Ads::Signals::SendProducerUpgradedSignal>(
            project->Container().Resolve<engine::signals::SignalBus>());
    }
}

} // namespace Core::Game
