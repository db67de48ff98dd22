#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

// One row of the location upgrade screen, at the root of a producer's item template: the
// producer's level as dots, or, for a locked producer, the level at which it unlocks. The row
// holds the live producer record, so an upgrade shows in it at once.
class LocationUpgradeItem final : public engine::Component
{
public:
    using SelectedCallback = std::function<void(LocationUpgradeItem*)>;

    // The producer ID the template stands for, compared with producer IDs exactly.
    std::string ID;
    // The producer the row shows; empty on a template's preview copy.
    std::shared_ptr<Play::Location::Data::IngredientProducerData> ProducerData;

    static inline const std::string LOCKED_TEXT = "Unlock at level 1-{0}";

    // True while the producer is below its last level.
    [[nodiscard]] bool CanBeUpgraded() const;

    // A click on the row calls onSelected with the row.
    void InitializeItem(SelectedCallback onSelected);
    // Shows this producer: one dot per level reached.
    void UpdateData(std::shared_ptr<Play::Location::Data::IngredientProducerData> producer);
    void SelectItem();
    void UnSelectItem();
    void SetProgressActive(bool active);
    void SetLockedState();

    [[nodiscard]] engine::GameObject* ProgressRoot() const { return _progressRoot.Get(); }
    [[nodiscard]] engine::ui::Image* BackgroundImage() const { return _backgroundImage.Get(); }
    [[nodiscard]] engine::ui::Button* SelectButton() const { return _selectButton.Get(); }
    [[nodiscard]] engine::GameObject* LockedState() const { return _lockedState.Get(); }
    [[nodiscard]] engine::ui::Text* LockedText() const { return _lockedText.Get(); }
    // How many of the row's dots are shown.
    [[nodiscard]] int ShownDots() const;

    static void RegisterType(engine::assets::TypeRegistrar<LocationUpgradeItem>& type);

private:
    void SetProgressAmount(int amount);

    engine::Handle<engine::ui::Button> _selectButton;
    engine::ui::Color _selectedColor{1.0f, 0.85f, 0.55f, 1.0f};
    engine::Handle<engine::ui::Image> _backgroundImage;
    engine::Handle<engine::GameObject> _progressRoot;
    std::vector<engine::Handle<engine::GameObject>> _progressDots;
    engine::Handle<engine::GameObject> _lockedState;
    engine::Handle<engine::ui::Text> _lockedText;
    SelectedCallback _onSelected;
};

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
