#pragma once

#include "engine/di/Forward.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/UI/Elements/Base/ViewPresenter.h"
#include "game/Core/UI/Elements/Screen/ScreenViewPresenter.h"

#include <string>

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

class LocationUpgradeItem;
class LocationUpgradeScreenView;

// The location upgrade screen's logic: lists the unlocked producers, then the locked ones, and
// raises the selected producer one level per purchase paid in coins or diamonds. A diamond
// purchase the player cannot afford opens the bank and closes this screen.
class LocationUpgradeScreenViewPresenter final
    : public Core::UI::Elements::Base::ViewPresenter<LocationUpgradeScreenView,
                                                     Core::UI::Elements::Screen::ScreenViewPresenter>
{
public:
    using Dependencies =
        engine::di::Deps<Common::SoundManager&, engine::signals::SignalBus&, Consumables::ConsumablesManager&,
                         Play::Location::LocationDataManager&, Play::Tutorial::TutorialManager&>;

    LocationUpgradeScreenViewPresenter(Common::SoundManager& soundManager,
                                       engine::signals::SignalBus& signalBus,
                                       Consumables::ConsumablesManager& consumablesManager,
                                       Play::Location::LocationDataManager& locationDataManager,
                                       Play::Tutorial::TutorialManager& tutorialManager);

    static inline const std::string TEMPLATE_ADDRESS = "UI/LocationUpgradeScreen";

    void InitializeView() override;

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    [[nodiscard]] Consumables::ConsumablesManager& ConsumablesManager() const { return _consumablesManager; }
    [[nodiscard]] Play::Location::LocationDataManager& LocationDataManager() const
    {
        return _locationDataManager;
    }
    [[nodiscard]] Play::Tutorial::TutorialManager& TutorialManager() const { return _tutorialManager; }

private:
    void SpawnItems();
    void BuyItemUpgrade(LocationUpgradeItem* item, Consumables::ConsumableType consumableType);
    // Raises and saves the row's producer one level; false when the location file could not be
    // written, the level then left as it was.
    bool UpgradeItemLevel(LocationUpgradeItem& item,
                          const std::shared_ptr<Play::Location::Data::IngredientProducerData>& producer);

    engine::signals::SignalBus& _signalBus;
    Consumables::ConsumablesManager& _consumablesManager;
    Play::Location::LocationDataManager& _locationDataManager;
    Play::Tutorial::TutorialManager& _tutorialManager;
};

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
