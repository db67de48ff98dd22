#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/ProjectContext.h"
#include "engine/json/JsonRecord.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Home/Installers/HomeContext.h"
#include "game/Core/Game/Home/UI/HUD/HomeHUDView.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Profile/ProfileManager.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cafe::test
{

// One producer row of a location table written for a test.
struct ProducerRow
{
    std::string ID;
    int Type = 0;
    int UnlockLevel = 0;
    int Levels = 3;
    bool Instant = false;
};

// A location table with these producers; level n of each costs 10 * (n + 1) coins and n + 1
// diamonds, takes 3 - 0.5 n seconds and sells for 5 + n coins.
inline std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig>
LocationOf(const std::vector<ProducerRow>& rows)
{
    nlohmann::ordered_json producers = nlohmann::ordered_json::array();
    for (const auto& row : rows)
    {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int n = 0; n < row.Levels; ++n)
        {
            items.push_back({{"ProducingTiming", 3.0 - 0.5 * n},
                             {"IngredientPrice", 5 + n},
                             {"UpgradePriceStars", 10 * (n + 1)},
                             {"UpgradePriceDiamonds", n + 1}});
        }
        producers.push_back({{"ID", row.ID},
                             {"Type", row.Type},
                             {"UnlockLevel", row.UnlockLevel},
                             {"Instant", row.Instant},
                             {"Level", 0},
                             {"UpgradeItems", items}});
    }
    const nlohmann::ordered_json location = {
        {"ID", "TestCafe"}, {"SecondsToCoinsMultiplier", 1}, {"ProducerDatas", producers}};
    return engine::RecordFromJson<Core::Game::Play::Location::Data::LocationConfig>(
        engine::ParseJson(location.dump()));
}

// Cup and espresso unlocked from the start, plant milk at level index 2, the croissant at 5.
inline std::vector<ProducerRow> ThreeStepLocation()
{
    return {{"Cup", 0, 0, 2, true},
            {"Espresso", 1, 0, 3, false},
            {"MilkPlant", 3, 2, 3, false},
            {"Croissant", 6, 5, 2, true}};
}

// The game as it runs: the project context with the repository's assets (but the given location
// table and ads settings), a 1920 x 1080 screen and the game's UI types; Home loads through the
// context manager as the entry component loads it.
class HomeScene
{
public:
    explicit HomeScene(std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> location =
                           LocationOf(ThreeStepLocation()),
                       std::shared_ptr<Core::UI::Ads::AdsConfig> ads = Core::Game::GameEntry::LoadAdsConfig())
    {
        engine::Screen::SetSize(1920, 1080);
        engine::PointerInput::ClearQueue();
        engine::ui::InstallUi(_runtime);
        Core::Game::GameEntry::RegisterTypes();
        auto settings = std::make_shared<Core::Game::Installers::GameSettingsInstaller>(
            Core::Game::GameEntry::LoadSoundsConfig(), std::move(location),
            Core::Game::GameEntry::LoadProductsConfig(), std::move(ads),
            Core::Game::GameEntry::LoadIngredientUnlockingIconsConfig());
        _context = &Core::Game::GameEntry::CreateProjectContext(std::move(settings));
        _context->Run();
    }
    ~HomeScene() { engine::PointerInput::ClearQueue(); }
    HomeScene(const HomeScene&) = delete;
    HomeScene& operator=(const HomeScene&) = delete;

    // Loads Home and runs frames until its HUD is shown. With markTutorialsShown the Home
    // tutorials count as shown before, so that no overlay takes the HUD's buttons.
    Core::Game::Home::UI::HUD::HomeHUDView& LoadHome(bool markTutorialsShown = true)
    {
        if (markTutorialsShown)
        {
            for (const char* id :
                 {"FirstGameOpen", "LocationUpgrade_Home_HomeHUD", "LocationUpgrade_Home_UpgradePopup"})
            {
                if (!Profile()->IsTutorialShown(id))
                {
                    Profile()->SaveShownTutorial(id);
                }
            }
        }
        engine::Task<> load =
            Resolve<Core::Context::ContextManager>().Load<Core::Game::Home::Installers::HomeContext>();
        for (int i = 0; i < 20 && !load.IsDone(); ++i)
        {
            Frame();
        }
        auto* hud = Find<Core::Game::Home::UI::HUD::HomeHUDView>();
        if (!load.IsSucceeded() || hud == nullptr)
        {
            throw std::runtime_error("the Home scene was not set up");
        }
        return *hud;
    }

    void Frame(float dt = 1.0f / 60.0f) { _runtime.Step(dt); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame();
        }
    }
    // Runs frames for that much game time.
    void Seconds(float seconds)
    {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        Frames(frames);
    }

    template <class T> [[nodiscard]] T& Resolve() { return _context->Container().Resolve<T>(); }
    template <class T> [[nodiscard]] T* Find() { return _runtime.Scenes().FindComponent<T>(); }
    [[nodiscard]] const std::shared_ptr<Core::Profile::PlayerData>& Profile()
    {
        return Resolve<Core::Profile::ProfileManager>().ProfileData();
    }
    [[nodiscard]] const TempDataDir& Data() const { return _data; }
    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }

private:
    TempDataDir _data;
    engine::Runtime _runtime;
    engine::di::ProjectContext* _context = nullptr;
};

} // namespace cafe::test
