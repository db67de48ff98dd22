#include "game/Core/Game/Home/UI/BankScreen/BankItem.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Culture.h"

namespace Core::Game::Home::UI::BankScreen
{

void BankItem::InitializeItem(const Purchases::ProductConfigItem& configItem)
{
    _configItem = configItem;
    _buyButton->OnClick.AddListener(this, &BankItem::Purchase);
    const engine::Culture& culture = engine::Culture::Current();
    // Built by appending: a prefix literal added to a temporary trips a false overlap warning.
    _consumableAmount->SetText(std::string("+").append(culture.FormatInt(_configItem.ConsumableAmount)));
    _price->SetText(std::string("$").append(culture.FormatFloat(_configItem.PriceUSD)));
}

void BankItem::Purchase()
{
    if (OnPurchase.Count() == 0)
    {
        return;
    }
    // The completion may come after the bank has closed: it holds the product and the row's
    // callback by value, never the row itself.
    auto onComplete = [configItem = _configItem, onSuccess = OnPurchaseSuccess] {
        if (onSuccess)
        {
            onSuccess(configItem);
        }
    };
    OnPurchase.Raise(_configItem, onComplete, {});
}

void BankItem::RegisterType(engine::assets::TypeRegistrar<BankItem>& type)
{
    type.Field("_buyButton", &BankItem::_buyButton)
        .Field("_consumableAmount", &BankItem::_consumableAmount)
        .Field("_price", &BankItem::_price);
}

} // namespace Core::Game::Home::UI::BankScreen
