#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Core/Consumables/ConsumableType.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeItem.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

// The location upgrade screen's view. The left window lists a row per producer, made from the
// producer's item template; the right window shows the selected producer's values now and after
// the next upgrade, a preview of it and the two buy buttons, which the template binds to
// BuyItemCoins and BuyItemDiamonds.
class LocationUpgradeScreenView final : public Core::UI::Elements::Screen::ScreenView
{
public:
    // Raised by the buy buttons with the selected row (none before a selection) and the currency.
    engine::Event<LocationUpgradeItem*, Consumables::ConsumableType> OnBuyButtonClicked;

    // Each makes a row from the producer's item template under the list and appends it.
    void SpawnUnlockedItem(const std::shared_ptr<Play::Location::Data::IngredientProducerData>& producer);
    void SpawnLockedItem(const std::shared_ptr<Play::Location::Data::IngredientProducerData>& producer);
    // Shows the row (none: the first row) in the info panel, or the first row that can still be
    // upgraded, or the fully-upgraded state when no row can be.
    void DisplayItemInfo(LocationUpgradeItem* item);

    void BuyItemCoins();
    void BuyItemDiamonds();

    // The rows in creation order.
    [[nodiscard]] std::vector<LocationUpgradeItem*> Items() const;
    [[nodiscard]] LocationUpgradeItem* SelectedItem() const { return _selectedItem.Get(); }

    [[nodiscard]] engine::GameObject* ItemInfoRoot() const { return _itemInfoRoot.Get(); }
    [[nodiscard]] engine::GameObject* BuyButtonsRoot() const { return _buyButtonsRoot.Get(); }
    [[nodiscard]] engine::GameObject* FullyUpgradedText() const { return _fullyUpgradedText.Get(); }
    [[nodiscard]] engine::GameObject* TimingInfoRoot() const { return _timingInfoRoot.Get(); }
    [[nodiscard]] engine::Transform* ItemPreviewRoot() const;
    [[nodiscard]] engine::ui::Text* ItemID() const { return _itemID.Get(); }
    [[nodiscard]] engine::ui::Text* PriceStars() const { return _priceStars.Get(); }
    [[nodiscard]] engine::ui::Text* PriceDiamonds() const { return _priceDiamonds.Get(); }
    [[nodiscard]] engine::ui::Text* CurrentProducingTiming() const { return _currentProducingTiming.Get(); }
    [[nodiscard]] engine::ui::Text* NextProducingTiming() const { return _nextProducingTiming.Get(); }
    [[nodiscard]] engine::ui::Text* CurrentIngredientPrice() const { return _currentIngredientPrice.Get(); }
    [[nodiscard]] engine::ui::Text* NextIngredientPrice() const { return _nextIngredientPrice.Get(); }

    static void RegisterType(engine::assets::TypeRegistrar<LocationUpgradeScreenView>& type);

private:
    LocationUpgradeItem&
    SpawnItem(const std::shared_ptr<Play::Location::Data::IngredientProducerData>& producer);
    // The first item template whose row has this ID. Throws engine::InvalidOperationError when
    // none has it.
    [[nodiscard]] const engine::assets::AssetReference& TemplateFor(const std::string& ID);
    void ShowPreview(const std::string& ID);

    // The left window.
    std::vector<engine::assets::AssetReference> _itemTemplates;
    engine::Handle<engine::GameObject> _itemsRoot;
    // The right window.
    engine::Handle<engine::GameObject> _itemInfoRoot;
    engine::Handle<engine::GameObject> _buyButtonsRoot;
    engine::Handle<engine::GameObject> _itemPreviewRoot;
    engine::Handle<engine::ui::Text> _itemID;
    engine::Handle<engine::GameObject> _fullyUpgradedText;
    engine::Handle<engine::ui::Text> _priceStars;
    engine::Handle<engine::ui::Text> _priceDiamonds;
    engine::Handle<engine::GameObject> _timingInfoRoot;
    engine::Handle<engine::ui::Text> _currentProducingTiming;
    engine::Handle<engine::ui::Text> _nextProducingTiming;
    engine::Handle<engine::ui::Text> _currentIngredientPrice;
    engine::Handle<engine::ui::Text> _nextIngredientPrice;

    // The ID each item template's row stands for, read from the template files once.
    std::vector<std::string> _templateIDs;
    std::vector<engine::Handle<LocationUpgradeItem>> _items;
    engine::Handle<LocationUpgradeItem> _selectedItem;
};

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
