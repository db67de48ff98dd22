/*
 * Declares the bank's view, which holds handles to its rows and leaves filling them to the
 * presenter.
 */
#pragma once

#include "engine/core/Handle.h"
#include "game/Core/Game/Home/UI/BankScreen/BankItem.h"
#include "game/Core/Game/Home/UI/BankScreen/BankItemRewardedAds.h"
#include "game/Core/UI/Elements/Screen/ScreenView.h"

#include <vector>

namespace Core::Game::Home::UI::BankScreen
{

// The bank's view: the free-diamonds row and the product rows, in row order.
class BankScreenView final : public Core::UI::Elements::Screen::ScreenView
{
public:
    // The type is written with its namespace because this method's name hides it inside the class.
    [[nodiscard]] BankScreen::BankItemRewardedAds* BankItemRewardedAds() const
    {
        return _bankItemRewardedAds.Get();
    }
    [[nodiscard]] std::vector<BankItem*> BankItems() const;

    static void RegisterType(engine::assets::TypeRegistrar<BankScreenView>& type);

private:
    engine::Handle<BankScreen::BankItemRewardedAds> _bankItemRewardedAds;
    // The order decides what each row sells: with 3 rows and 5 products, the first 3 products are
    // shown.
    std::vector<engine::Handle<BankItem>> _bankItems;
};

} // namespace Core::Game::Home::UI::BankScreen
