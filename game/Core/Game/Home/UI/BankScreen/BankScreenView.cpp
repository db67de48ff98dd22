/*
 * Hands the bank's rows to the presenter and maps the template's fields to the view's handles.
 */
#include "game/Core/Game/Home/UI/BankScreen/BankScreenView.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::Game::Home::UI::BankScreen
{

std::vector<BankItem*> BankScreenView::BankItems() const
{
    std::vector<BankItem*> items;
    // Keeps the order and the number of _bankItems, because the presenter pairs row i with product
    // i.
    for (const auto& item : _bankItems)
    {
        items.push_back(item.Get());
    }
    return items;
}

void BankScreenView::RegisterType(engine::assets::TypeRegistrar<BankScreenView>& type)
{
    type.Base<Core::UI::Elements::Screen::ScreenView>()
        .Field("BankItemRewardedAds", &BankScreenView::_bankItemRewardedAds)
        .Field("BankItems", &BankScreenView::_bankItems);
}

} // namespace Core::Game::Home::UI::BankScreen
