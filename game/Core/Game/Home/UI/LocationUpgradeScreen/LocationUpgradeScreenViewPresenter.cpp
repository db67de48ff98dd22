#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenViewPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Home/UI/BankScreen/BankScreenViewPresenter.h"
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeScreenView.h"
#include "game/Core/Game/Play/Location/LocationDataLoader.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/TransactionSignal.h"

#include <stdexcept>

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

using Consumables::ConsumableType;

LocationUpgradeScreenViewPresenter::LocationUpgradeScreenViewPresenter(
    Common::SoundManager& soundManager, engine::signals::SignalBus& signalBus,
    Consumables::ConsumablesManager& consumablesManager,
    Play::Location::LocationDataManager& locationDataManager,
    Play::Tutorial::TutorialManager& tutorialManager)
    : ViewPresenter(TEMPLATE_ADDRESS, soundManager), _signalBus(signalBus),
      _consumablesManager(consumablesManager), _locationDataManager(locationDataManager),
      _tutorialManager(tutorialManager)
{
}

void LocationUpgradeScreenViewPresenter::InitializeView()
{
    // The base runs the screen's BindView only: the veil closes the screen, no button sound.
    ScreenViewPresenter::InitializeView();
    SpawnItems();
    TypedView().OnBuyButtonClicked.Add(this, &LocationUpgradeScreenViewPresenter::BuyItemUpgrade);
    _tutorialManager.TryShowTutorial(Play::Tutorial::TutorialManager::LOCATION_UPGRADE_HOME_UPGRADEPOPUP);
}

void LocationUpgradeScreenViewPresenter::SpawnItems()
{
    LocationUpgradeScreen::LocationUpgradeScreenView& view = TypedView();
    for (const auto& producer : _locationDataManager.GetUnlockedProducers())
    {
        view.SpawnUnlockedItem(producer);
    }
    view.DisplayItemInfo(nullptr);
    for (const auto& producer : _locationDataManager.GetLockedProducers())
    {
        view.SpawnLockedItem(producer);
    }
}

void LocationUpgradeScreenViewPresenter::BuyItemUpgrade(LocationUpgradeItem* item,
                                                        ConsumableType consumableType)
{
    if (item == nullptr)
    {
        return;
    }
    const auto& producers = _locationDataManager.LocationFileData()->ProducerDatas();
    std::shared_ptr<Play::Location::Data::IngredientProducerData> producer;
    for (const auto& candidate : producers ? *producers : Play::Location::Data::ProducerList{})
    {
        if (candidate->ID() == item->ID)
        {
            producer = candidate;
            break;
        }
    }
    if (!producer)
    {
        throw engine::InvalidOperationError("the location has no producer '" + item->ID +
                                            "' for the upgrade row of that ID");
    }
    const int price = consumableType == ConsumableType::Coin ? producer->UpgradePriceStars()
                                                             : producer->UpgradePriceDiamonds();
    if (price < 0)
    {
        // Paying it would add to the balance; the loader has already warned about the file.
        engine::Log::Error("the upgrade of \"" + item->ID + "\" is refused: its saved price " +
                           std::to_string(price) + " is negative");
        return;
    }
    const int balance = _consumablesManager.GetConsumableAmount(consumableType);
    if (consumableType == ConsumableType::Diamond && balance < price)
    {
        // The bank opens once its template has loaded, after this screen is gone.
        _signalBus.TryFire(Signals::ShowPopupSignal::Of<BankScreen::BankScreenViewPresenter>());
        TypedView().Close();
        return;
    }
    if (balance < price)
    {
        return;
    }
    if (!_locationDataManager.CanUpgradeIngredientProducer(item->ID))
    {
        return;
    }
    // The new level is saved before the price is charged, so that a kill or a failed write
    // between the two saves can leave an upgrade not yet paid, never a price paid without its
    // level. A location that cannot be written refuses the upgrade with nothing charged.
    if (!UpgradeItemLevel(*item, producer))
    {
        engine::Log::Error(
            "the upgrade of '" + item->ID + "' is refused and nothing is charged: the location file " +
            Common::JsonDataManager::FullPath(Play::Location::LocationDataLoader::SAVINGS_FILE_PATH) +
            " cannot be written");
        return;
    }
    // The charge follows whatever its outcome (a price of 0 is refused by the transaction).
    _signalBus.TryFire(Signals::TransactionSignal(Transactions::Transaction(consumableType, -price)));
    TypedView().DisplayItemInfo(item);
}

bool LocationUpgradeScreenViewPresenter::UpgradeItemLevel(
    LocationUpgradeItem& item, const std::shared_ptr<Play::Location::Data::IngredientProducerData>& producer)
{
    if (!_locationDataManager.UpgradeIngredientProducerLevel(item.ID))
    {
        return false;
    }
    item.UpdateData(producer);
    return true;
}

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
