#pragma once

#include "engine/assets/Forward.h"
#include "engine/core/Forward.h"
#include "engine/di/Forward.h"
#include "game/Core/Ads/Forward.h"
#include "game/Core/Game/Home/Forward.h"
#include "game/Core/Game/Installers/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Core/Game/Purchases/Forward.h"
#include "game/Core/Sounds/Forward.h"

#include <memory>

namespace Core::Game
{

// How the executable starts the game: it registers the game's first scene and opens it. The
// first scene holds the project context (running GameInstaller and GameSettingsInstaller, with
// the two audio sources), which lives until the app quits, and the entry component.
class GameEntry
{
public:
    // The address of the first scene, which the app opens when no other scene is asked for.
    static constexpr const char* START_SCENE = "GameStart";

    // Makes every component type of the game known to scene and template files: the engine's
    // contexts and the types of each folder of the game, which each folder registers itself.
    // The program and the tests call it before the first scene loads; a second call changes
    // nothing.
    static void RegisterTypes();

    // Registers the first scene with the runtime's scenes. Without settings, the authored
    // configuration assets are loaded when the scene is built.
    static void Register(engine::Runtime& runtime,
                         std::shared_ptr<Installers::GameSettingsInstaller> settings = nullptr);

    // Makes the project context's root object with its installers and audio sources in the
    // active scene. Placed while a scene is built, it starts by itself; otherwise call Run().
    static engine::di::ProjectContext&
    CreateProjectContext(std::shared_ptr<Installers::GameSettingsInstaller> settings);

    // The first scene's objects: the project context and the entry component.
    static void BuildStartScene(const std::shared_ptr<Installers::GameSettingsInstaller>& settings);

    // The authored configuration assets, by their catalog addresses. Each throws with the file
    // and the JSON path when the asset cannot be read.
    [[nodiscard]] static std::shared_ptr<Installers::GameSettingsInstaller> LoadSettings();
    [[nodiscard]] static std::shared_ptr<Sounds::SoundsConfig> LoadSoundsConfig();
    [[nodiscard]] static std::shared_ptr<Play::Location::Data::LocationConfig> LoadLocationConfig();
    [[nodiscard]] static std::shared_ptr<Purchases::ProductsConfig> LoadProductsConfig();
    [[nodiscard]] static std::shared_ptr<Core::UI::Ads::AdsConfig> LoadAdsConfig();
    [[nodiscard]] static std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig>
    LoadIngredientUnlockingIconsConfig();

    // Fails through context when a producer of the authored location is null, has no upgrade
    // items or starts outside them.
    static void CheckProducers(const Play::Location::Data::LocationConfig& config,
                               engine::assets::ReadContext& context);

    static constexpr const char* SOUNDS_CONFIG = "Config/SoundsConfig";
    static constexpr const char* LOCATION_CONFIG = "Config/LocationConfig";
    static constexpr const char* PRODUCTS_CONFIG = "Config/ProductsConfig";
    static constexpr const char* ADS_CONFIG = "Config/AdsConfig";
    static constexpr const char* INGREDIENT_UNLOCKING_ICONS_CONFIG = "Config/IngredientUnlockingIconsConfig";
    // The analytics SDK's settings: its key and the name of its events file.
    static constexpr const char* ANALYTICS_SETTINGS = "Config/Analytics";
};

} // namespace Core::Game
