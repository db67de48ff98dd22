#include "game/Core/Game/GameEntry.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/json/JsonRecord.h"
#include "engine/sdk/analytics/AnalyticsActivator.h"
#include "engine/ui/AudioSource.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaMonoController.h"
#include "game/Core/Game/GameStarter.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "game/Core/Game/SessionCounts.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/Sounds/SoundsConfig.h"

namespace Core::Game
{

namespace
{
// An authored configuration asset read through its type's field registration.
template <class T> std::shared_ptr<T> LoadAuthoredConfig(const char* address)
{
    const auto asset = engine::assets::AssetLoader::LoadConfig(address);
    auto config = std::make_shared<T>();
    engine::assets::ReadContext context(asset.File);
    engine::assets::ReadValue(asset.Json, *config, context);
    return config;
}
} // namespace

std::shared_ptr<Sounds::SoundsConfig> GameEntry::LoadSoundsConfig()
{
    return LoadAuthoredConfig<Sounds::SoundsConfig>(SOUNDS_CONFIG);
}

std::shared_ptr<Purchases::ProductsConfig> GameEntry::LoadProductsConfig()
{
    return LoadAuthoredConfig<Purchases::ProductsConfig>(PRODUCTS_CONFIG);
}

std::shared_ptr<Core::UI::Ads::AdsConfig> GameEntry::LoadAdsConfig()
{
    return LoadAuthoredConfig<Core::UI::Ads::AdsConfig>(ADS_CONFIG);
}

std::shared_ptr<Home::Configs::IngredientUnlockingIconsConfig> GameEntry::LoadIngredientUnlockingIconsConfig()
{
    return LoadAuthoredConfig<Home::Configs::IngredientUnlockingIconsConfig>(INGREDIENT_UNLOCKING_ICONS_CONFIG);
}

std::shared_ptr<Play::Location::Data::LocationConfig> GameEntry::LoadLocationConfig()
{
    // The producer records are also saved, so they are read by the save files' JSON rules.
    const auto asset = engine::assets::AssetLoader::LoadConfig(LOCATION_CONFIG);
    try
    {
        return engine::RecordFromJson<Play::Location::Data::LocationConfig>(
            engine::ParseJson(asset.Json.dump()));
    }
    catch (const engine::JsonError& error)
    {
        throw engine::assets::AssetError(asset.File + ": " + error.what());
    }
}

std::shared_ptr<Installers::GameSettingsInstaller> GameEntry::LoadSettings()
{
    return std::make_shared<Installers::GameSettingsInstaller>(LoadSoundsConfig(), LoadLocationConfig(),
                                                               LoadProductsConfig(), LoadAdsConfig(),
                                                               LoadIngredientUnlockingIconsConfig());
}

engine::di::ProjectContext&
GameEntry::CreateProjectContext(std::shared_ptr<Installers::GameSettingsInstaller> settings)
{
    engine::GameObject& project = engine::GameObject::Create("ProjectContext");
    Sounds::AudioSourcesData sources;
    sources.AudioSourceBackgroundMusic = &engine::GameObject::Create("BackgroundMusic", &project.Transform())
                                              .AddComponent<engine::ui::AudioSource>();
    sources.AudioSourceSounds =
        &engine::GameObject::Create("Sounds", &project.Transform()).AddComponent<engine::ui::AudioSource>();
    // The analytics SDK's component and the session component exist before the services
    // initialise and live across scenes with the project context.
    engine::GameObject& analytics = engine::GameObject::Create("Analytics", &project.Transform());
    auto& activator = analytics.AddComponent<engine::sdk::analytics::AnalyticsActivator>();
    const auto activatorSettings = engine::assets::AssetLoader::LoadConfig(ANALYTICS_SETTINGS);
    engine::assets::ReadContext activatorContext(activatorSettings.File);
    engine::assets::TypeRegistrar<engine::sdk::analytics::AnalyticsActivator> activatorFields;
    engine::sdk::analytics::AnalyticsActivator::RegisterType(activatorFields);
    engine::assets::ReadFields(activatorFields.Fields(), &activator, activatorSettings.Json, activatorContext);
    analytics.AddComponent<Analythics::AppMetricaMonoController>();
    auto& installer = project.AddComponent<Installers::GameInstaller>(sources);
    project.AddComponent<SessionCounts>();
    auto& context = project.AddComponent<engine::di::ProjectContext>();
    context.AddInstaller(installer);
    context.AddInstaller(std::move(settings));
    return context;
}

void GameEntry::Register(engine::Runtime& runtime,
                         std::shared_ptr<Installers::GameSettingsInstaller> settings)
{
    runtime.Scenes().RegisterScene(START_SCENE, [settings](engine::Scene&) { BuildStartScene(settings); });
}

void GameEntry::BuildStartScene(const std::shared_ptr<Installers::GameSettingsInstaller>& settings)
{
    CreateProjectContext(settings ? settings : LoadSettings());
    // The entry component is injected by a scene context of its own; no switch ever loads this
    // scene again.
    engine::GameObject& starter = engine::GameObject::Create("GameStarter");
    starter.AddComponent<engine::di::SceneContext>();
    starter.AddComponent<GameStarter>();
}

} // namespace Core::Game
