/*
 * Builds the rows of the upgrade list and fills the info panel for the selected one. A producer's
 * ID picks its item template, which serves both for the row and for the preview copy. A click on a
 * row runs DisplayItemInfo, which moves the selection, writes the texts and replaces the preview.
 * The buy methods only raise an event with the selected row; the presenter does the purchase and
 * calls DisplayItemInfo again to refresh the panel.
 */
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Culture.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

using Play::Location::Data::IngredientProducerData;

namespace
{

// The ID authored on the LocationUpgradeItem at the root of an item template file.
std::string TemplateID(const engine::assets::AssetReference& reference)
{
    // Reads the ID from the file's JSON, so no template has to be instantiated to learn which
    // producer it stands for.
    const engine::assets::ConfigAsset asset = engine::assets::AssetLoader::LoadConfig(reference.Address);
    const auto& objects = asset.Json.value("objects", nlohmann::json::array());
    // The file must hold exactly one root object; with none or several it ends in the exception
    // below.
    if (objects.is_array() && objects.size() == 1)
    {
        for (const auto& component : objects[0].value("components", nlohmann::json::array()))
        {
            if (component.value("type", "") == "LocationUpgradeItem" && component.contains("ID") &&
                component["ID"].is_string())
            {
                return component["ID"].get<std::string>();
            }
        }
    }
    throw engine::assets::AssetError(asset.File + ": the item template '" + reference.Address +
                                     "' has no LocationUpgradeItem with an ID on its root object");
}

} // namespace

void LocationUpgradeScreenView::SpawnUnlockedItem(const std::shared_ptr<IngredientProducerData>& producer)
{
    _items.emplace_back(&SpawnItem(producer));
}

void LocationUpgradeScreenView::SpawnLockedItem(const std::shared_ptr<IngredientProducerData>& producer)
{
    LocationUpgradeItem& item = SpawnItem(producer);
    // Has to follow SpawnItem, whose UpdateData sets the producer read here and turns on the dots
    // that the locked state hides.
    item.SetLockedState();
    _items.emplace_back(&item);
}

LocationUpgradeItem&
LocationUpgradeScreenView::SpawnItem(const std::shared_ptr<IngredientProducerData>& producer)
{
    // TemplateFor throws before anything is instantiated when the producer has no template.
    engine::GameObject& row =
        engine::assets::AssetLoader::Instantiate(TemplateFor(producer->ID()), &_itemsRoot->Transform());
    auto* item = row.GetComponent<LocationUpgradeItem>();
    // The callback keeps a plain pointer to this view, so a row must not be clicked after the view
    // is gone.
    item->InitializeItem([this](LocationUpgradeItem* selected) { DisplayItemInfo(selected); });
    item->UpdateData(producer);
    return *item;
}

const engine::assets::AssetReference& LocationUpgradeScreenView::TemplateFor(const std::string& ID)
{
    // The IDs are read on the first call and reused while the counts match. If a template fails to
    // load midway, the list stays shorter than the templates, and the next call clears it and
    // starts over.
    if (_templateIDs.size() != _itemTemplates.size())
    {
        _templateIDs.clear();
        for (const auto& reference : _itemTemplates)
        {
            _templateIDs.push_back(TemplateID(reference));
        }
    }
    for (std::size_t i = 0; i < _itemTemplates.size(); ++i)
    {
        if (_templateIDs[i] == ID)
        {
            return _itemTemplates[i];
        }
    }
    throw engine::InvalidOperationError(
        "the location upgrade screen has no item template for the producer '" + ID +
        "'; add one to its _itemTemplates");
}

// Redraws the panel for a row that can be upgraded. A row at its last level is not selected
// itself; the search below hands over to another row. After a purchase that reaches the last
// level, the panel therefore moves on by itself.
void LocationUpgradeScreenView::DisplayItemInfo(LocationUpgradeItem* item)
{
    if (item == nullptr)
    {
        if (_items.empty())
        {
            engine::Log::Warning("the location upgrade screen has no rows to show: no producer is unlocked");
            return;
        }
        item = _items.front().Get();
    }
    if (!item->CanBeUpgraded())
    {
        for (const auto& row : _items)
        {
            if (row && row->CanBeUpgraded())
            {
                // The call goes only one level deep, because the row passed on has just been found
                // upgradable.
                DisplayItemInfo(row.Get());
                return;
            }
        }
        _itemInfoRoot->SetActive(false);
        _fullyUpgradedText->SetActive(true);
        _buyButtonsRoot->SetActive(false);
        return;
    }
    // The old row loses its colour before the new one gains it, so choosing the same row twice
    // leaves it highlighted.
    if (_selectedItem)
    {
        _selectedItem->UnSelectItem();
    }
    _selectedItem = item;
    item->SelectItem();

    const IngredientProducerData& producer = *item->ProducerData;
    _itemID->SetText(producer.ID());
    // Instant producers have no timing to compare, so that block is hidden, although its texts are
    // still filled below.
    _timingInfoRoot->SetActive(!producer.Instant());
    const engine::Culture& culture = engine::Culture::Current();
    _currentProducingTiming->SetText(culture.FormatFloat(producer.CurrentProducingTiming()));
    _nextProducingTiming->SetText(culture.FormatFloat(producer.NextProducingTiming()));
    _currentIngredientPrice->SetText(culture.FormatInt(producer.CurrentPrice()));
    _nextIngredientPrice->SetText(culture.FormatFloat(producer.NextPrice()));
    // This is the price charged for a purchase with ConsumableType::Coin.
    _priceStars->SetText(culture.FormatInt(producer.UpgradePriceStars()));
    _priceDiamonds->SetText(culture.FormatInt(producer.UpgradePriceDiamonds()));
    ShowPreview(producer.ID());
}

void LocationUpgradeScreenView::ShowPreview(const std::string& ID)
{
    engine::Transform& previewRoot = _itemPreviewRoot->Transform();
    // The previous preview goes; one already on its way out (destruction waits for the end of
    // the frame) is not counted as the first child.
    for (std::size_t i = 0; i < previewRoot.ChildCount(); ++i)
    {
        engine::GameObject& child = previewRoot.GetChild(i).GameObject();
        if (!child.IsDestroyRequested())
        {
            engine::Object::Destroy(&child);
            // Only one live child is removed per call, which suffices because each call adds one
            // copy.
            break;
        }
    }
    engine::GameObject& copy = engine::assets::AssetLoader::Instantiate(TemplateFor(ID), &previewRoot);
    // The copy gets neither a producer nor a click callback, so its level dots are hidden rather
    // than filled.
    if (auto* preview = copy.GetComponent<LocationUpgradeItem>();
        preview != nullptr && preview->ProgressRoot())
    {
        preview->ProgressRoot()->SetActive(false);
    }
}

// Changes nothing in the view itself; balance, price and level are checked by the listener.
void LocationUpgradeScreenView::BuyItemCoins()
{
    OnBuyButtonClicked.Raise(_selectedItem.Get(), Consumables::ConsumableType::Coin);
}

void LocationUpgradeScreenView::BuyItemDiamonds()
{
    OnBuyButtonClicked.Raise(_selectedItem.Get(), Consumables::ConsumableType::Diamond);
}

std::vector<LocationUpgradeItem*> LocationUpgradeScreenView::Items() const
{
    std::vector<LocationUpgradeItem*> items;
    for (const auto& item : _items)
    {
        items.push_back(item.Get());
    }
    return items;
}

engine::Transform* LocationUpgradeScreenView::ItemPreviewRoot() const
{
    // Gives null instead of dereferencing an empty handle.
    return _itemPreviewRoot ? &_itemPreviewRoot->Transform() : nullptr;
}

void LocationUpgradeScreenView::RegisterType(engine::assets::TypeRegistrar<LocationUpgradeScreenView>& type)
{
    // The rows, the selection and the cached template IDs are left out, as they are built at run
    // time. The two method names are what the template's buy buttons bind to, so renaming one
    // means changing the template too.
    type.Base<Core::UI::Elements::Screen::ScreenView>()
        .Field("_itemTemplates", &LocationUpgradeScreenView::_itemTemplates)
        .Field("_itemsRoot", &LocationUpgradeScreenView::_itemsRoot)
        .Field("_itemInfoRoot", &LocationUpgradeScreenView::_itemInfoRoot)
        .Field("_buyButtonsRoot", &LocationUpgradeScreenView::_buyButtonsRoot)
        .Field("_itemPreviewRoot", &LocationUpgradeScreenView::_itemPreviewRoot)
        .Field("_itemID", &LocationUpgradeScreenView::_itemID)
        .Field("_fullyUpgradedText", &LocationUpgradeScreenView::_fullyUpgradedText)
        .Field("_priceStars", &LocationUpgradeScreenView::_priceStars)
        .Field("_priceDiamonds", &LocationUpgradeScreenView::_priceDiamonds)
        .Field("_timingInfoRoot", &LocationUpgradeScreenView::_timingInfoRoot)
        .Field("_currentProducingTiming", &LocationUpgradeScreenView::_currentProducingTiming)
        .Field("_nextProducingTiming", &LocationUpgradeScreenView::_nextProducingTiming)
        .Field("_currentIngredientPrice", &LocationUpgradeScreenView::_currentIngredientPrice)
        .Field("_nextIngredientPrice", &LocationUpgradeScreenView::_nextIngredientPrice)
        .Method("BuyItemCoins", &LocationUpgradeScreenView::BuyItemCoins)
        .Method("BuyItemDiamonds", &LocationUpgradeScreenView::BuyItemDiamonds);
}

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
