#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Purchases/ProductConfigItem.h"

#include <functional>

namespace Core::Game::Home::UI::BankScreen
{

// One product row of the bank: the amount a store product grants and its price. A tap on its
// buy button asks its listener (the store) to buy the product; the row reports the completed
// purchase through OnPurchaseSuccess.
class BankItem final : public engine::Component
{
public:
    // The shape of the store's purchase call: the product, a completion and a failure callback.
    using PurchaseEvent =
        engine::Event<const Purchases::ProductConfigItem&, std::function<void()>, std::function<void()>>;

    PurchaseEvent OnPurchase;
    // Raised with the row's product when its purchase has completed and its credit is saved (the
    // store service credits it); empty for none.
    std::function<void(const Purchases::ProductConfigItem&)> OnPurchaseSuccess;

    void InitializeItem(const Purchases::ProductConfigItem& configItem);

    [[nodiscard]] const Purchases::ProductConfigItem& ConfigItem() const { return _configItem; }
    [[nodiscard]] engine::ui::Button* BuyButton() const { return _buyButton.Get(); }
    [[nodiscard]] engine::ui::Text* ConsumableAmount() const { return _consumableAmount.Get(); }
    [[nodiscard]] engine::ui::Text* Price() const { return _price.Get(); }

    static void RegisterType(engine::assets::TypeRegistrar<BankItem>& type);

private:
    void Purchase();

    engine::Handle<engine::ui::Button> _buyButton;
    engine::Handle<engine::ui::Text> _consumableAmount;
    engine::Handle<engine::ui::Text> _price;
    Purchases::ProductConfigItem _configItem;
};

} // namespace Core::Game::Home::UI::BankScreen
