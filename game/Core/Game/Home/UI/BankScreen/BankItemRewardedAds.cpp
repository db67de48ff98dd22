/*
 * Switches the free-diamonds row between its offer and its empty state.
 */
#include "game/Core/Game/Home/UI/BankScreen/BankItemRewardedAds.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Culture.h"

namespace Core::Game::Home::UI::BankScreen
{

void BankItemRewardedAds::UpdateView(bool isAdAvailable, int adsDiamondsAmount)
{
    // Makes repeated calls possible without one tap reaching several listeners. It also means that
    // a caller adds its own listener after this call, as the bank's presenter does; one added
    // before is lost.
    _watchButton->OnClick.RemoveAllListeners();
    if (isAdAvailable)
    {
        _amount->SetText(engine::Culture::Current().FormatInt(adsDiamondsAmount));
        return;
    }
    _watchButton->SetInteractable(false);
    _amount->SetText("0");
}

void BankItemRewardedAds::RegisterType(engine::assets::TypeRegistrar<BankItemRewardedAds>& type)
{
    type.Field("Amount", &BankItemRewardedAds::_amount)
        .Field("WatchButton", &BankItemRewardedAds::_watchButton);
}

} // namespace Core::Game::Home::UI::BankScreen
