/*
 * Draws one upgrade row from the producer record it holds, and reports clicks through a callback.
 * InitializeItem attaches the click and UpdateData supplies the producer; the level and lock
 * methods read that record, so they need UpdateData first. SetLockedState comes after UpdateData,
 * which switches the dots back on.
 */
#include "game/Core/Game/Home/UI/LocationUpgradeScreen/LocationUpgradeItem.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <string>

namespace Core::Game::Home::UI::LocationUpgradeScreen
{

bool LocationUpgradeItem::CanBeUpgraded() const
{
    const auto& items = ProducerData->UpgradeItems();
    const int count = items ? static_cast<int>(items->size()) : 0;
    // Levels count from 0: with three upgrade items, level 1 can still rise (2 != 3) and level 2
    // is the last (3 == 3).
    return ProducerData->Level() + 1 != count;
}

void LocationUpgradeItem::InitializeItem(SelectedCallback onSelected)
{
    _onSelected = std::move(onSelected);
    _selectButton->OnClick.AddListener([this] {
        if (_onSelected)
        {
            _onSelected(this);
        }
    });
}

void LocationUpgradeItem::UpdateData(std::shared_ptr<Play::Location::Data::IngredientProducerData> producer)
{
    ProducerData = std::move(producer);
    // Level 0 already shows one dot.
    SetProgressAmount(ProducerData->Level() + 1);
}

void LocationUpgradeItem::SetProgressAmount(int amount)
{
    _progressRoot->SetActive(true);
    // All dots are cleared first, so a row that is updated again keeps none from its earlier
    // state.
    for (const auto& dot : _progressDots)
    {
        dot->SetActive(false);
    }
    const int dots = static_cast<int>(_progressDots.size());
    if (amount > dots)
    {
        // Authored data with too few dots: the row shows them all rather than failing.
        engine::Log::Warning("the upgrade row '" + ID + "' has " + std::to_string(dots) +
                             " level dots for level " + std::to_string(amount) +
                             "; add dots to its item template");
    }
    // Both bounds matter: an amount of 7 with 5 dots lights 5 and stays inside the vector.
    for (int i = 0; i < amount && i < dots; ++i)
    {
        _progressDots[static_cast<std::size_t>(i)]->SetActive(true);
    }
}

int LocationUpgradeItem::ShownDots() const
{
    int shown = 0;
    for (const auto& dot : _progressDots)
    {
        shown += dot->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

void LocationUpgradeItem::SelectItem() { _backgroundImage->SetColor(_selectedColor); }

void LocationUpgradeItem::UnSelectItem() { _backgroundImage->SetColor(engine::ui::Color::White()); }

void LocationUpgradeItem::SetProgressActive(bool active) { _progressRoot->SetActive(active); }

void LocationUpgradeItem::SetLockedState()
{
    _lockedState->SetActive(true);
    // The unlock level is an index from 0, so a stored 4 reads "Unlock at level 1-5".
    _lockedText->SetText(engine::TextFormat::Format(
        LOCKED_TEXT, {engine::Culture::Current().FormatInt(ProducerData->UnlockLevel() + 1)}));
    _progressRoot->SetActive(false);
}

void LocationUpgradeItem::RegisterType(engine::assets::TypeRegistrar<LocationUpgradeItem>& type)
{
    // The view's TemplateID reads the same "ID" key straight from the template file, so the two
    // names have to stay equal.
    type.Field("ID", &LocationUpgradeItem::ID)
        .Field("_selectButton", &LocationUpgradeItem::_selectButton)
        .Field("_selectedColor", &LocationUpgradeItem::_selectedColor)
        .Field("_backgroundImage", &LocationUpgradeItem::_backgroundImage)
        .Field("_progressRoot", &LocationUpgradeItem::_progressRoot)
        .Field("_progressDots", &LocationUpgradeItem::_progressDots)
        .Field("_lockedState", &LocationUpgradeItem::_lockedState)
        .Field("_lockedText", &LocationUpgradeItem::_lockedText);
}

} // namespace Core::Game::Home::UI::LocationUpgradeScreen
