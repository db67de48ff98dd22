/*
 * Builds the game's first scene and loads the authored configuration that it runs on. Register
 * stores a builder for START_SCENE; once that scene is built, BuildStartScene takes the settings
 * it was given or calls LoadSettings, makes the project context with its audio, analytics and
 * installers, and adds the entry component beside a scene context. The config loaders follow one
 * path: AssetLoader reads the asset, a ReadContext carries its file for error reports, and
 * ReadValue fills a typed object. The location config must also pass CheckProducers before it is
 * handed out.
 */
#include "game/Core/Game/GameEntry.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/json/JsonRecord.h"
#include "engine/sdk/analytics/AnalyticsActivator.h"
#include "engine/ui/AudioSource.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaMonoController.h"
#include "game/Core/Game/GameStarter.h"
#include "game/Core/Game/Home/Configs/IngredientUnlockingIconsConfig.h"
#include "game/Core/Game/Home/HomeComponentTypes.h"
#include "game/Core/Game/Home/UI/HUD/CanvasScalerAspectAdjuster.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "game/Core/Game/Play/ECS/Behaviours/PlayViewComponentTypes.h"
#include "game/Core/Game/Play/LevelComponentTypes.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/PlaySceneComponentTypes.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/Game/SessionCounts.h"
#include "game/Core/Game/UI/Common/ButtonTapAnimation.h"
#include "game/Core/Game/UI/Common/StateViewActivity.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"
#include "game/Core/Game/UI/VFX/FlyingConsumable.h"
#include "game/Core/Game/UI/VFX/FlyingConsumablePanelReceiver.h"
#include "game/Core/Sounds/SoundsConfig.h"
#include "game/Core/UI/UIComponentTypes.h"

namespace Core::Game
{

namespace
{
// An authored configuration asset read through its type's field registration.
template <class T> std::shared_ptr<T> LoadAuthoredConfig(const char* address)
{
    const auto asset = engine::assets::AssetLoader::LoadConfig(address);
    auto config = std::make_shared<T>();
    // Made from the asset's file, so that a failure while the fields are read can name the file as
    // well as the place in it.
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
    return LoadAuthoredConfig<Home::Configs::IngredientUnlockingIconsConfig>(
        INGREDIENT_UNLOCKING_ICONS_CONFIG);
}

// Spelled out rather than calling LoadAuthoredConfig, because CheckProducers has to report through
// the same ReadContext that read the file.
std::shared_ptr<Play::Location::Data::LocationConfig> GameEntry::LoadLocationConfig()
{
    // The producer records are also saved: the members they state for their save file are the
    // fields read here, under the authored files' rules.
    const auto asset = engine::assets::AssetLoader::LoadConfig(LOCATION_CONFIG);
    auto config = std::make_shared<Play::Location::Data::LocationConfig>();
    engine::assets::ReadContext context(asset.File);
    engine::assets::ReadValue(asset.Json, *config, context);
    CheckProducers(*config, context);
    return config;
}

// The checks build on one another and count on Fail not returning: null is ruled out before the
// first dereference, and an empty list before items - 1 is computed, which would wrap round at 0
// because items is unsigned.
void GameEntry::CheckProducers(const Play::Location::Data::LocationConfig& config,
                               engine::assets::ReadContext& context)
{
    // The saved copy is made from these records and every price is read at the current level,
    // so a producer must exist, have upgrade items and start inside them.
    auto producersGuard = context.Enter("ProducerDatas");
    for (std::size_t i = 0; i < config.ProducerDatas().size(); ++i)
    {
        // Each guard adds one step to the reported path for as long as it is in scope. A bad level
        // in the third producer is therefore reported under ProducerDatas, 2, Level.
        auto guard = context.Enter(i);
        const auto& producer = config.ProducerDatas()[i];
        if (producer == nullptr)
        {
            context.Fail("a producer must be an object, not null");
        }
        // A missing list counts as an empty one, so both end in the same failure below.
        const auto items = producer->UpgradeItems() ? producer->UpgradeItems()->size() : 0;
        if (items == 0)
        {
            context.Fail("the producer \"" + producer->ID() + "\" needs at least one upgrade item");
        }
        // With 3 upgrade items the levels 0, 1 and 2 pass, while 3 and -1 fail. The test below 0
        // comes first, so that only a level of 0 or more reaches the cast to an unsigned type.
        if (producer->Level() < 0 || static_cast<std::size_t>(producer->Level()) >= items)
        {
            auto levelGuard = context.Enter("Level");
            context.Fail("must be an upgrade level from 0 to " + std::to_string(items - 1));
        }
        // A producer that prepares its ingredient needs a time that ends; an instant one never
        // reads its time.
        if (!producer->Instant())
        {
            auto itemsGuard = context.Enter("UpgradeItems");
            for (std::size_t item = 0; item < items; ++item)
            {
                auto itemGuard = context.Enter(item);
                auto timingGuard = context.Enter("ProducingTiming");
                // Checked for each upgrade item and not just the one at the starting level, so a
                // bad time further up the list already stops the load. The list can be
                // dereferenced because items is above 0 here.
                engine::assets::MustBePositive((*producer->UpgradeItems())[item].ProducingTiming(), context);
            }
        }
    }
}

// The installer is made only when all five configs have loaded; an exception from one of them
// leaves no half-filled settings. C++ does not fix the order in which these arguments are
// evaluated, so no loader may depend on another having run.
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
    // Filled before the installer is added, since the installer receives it on construction. The
    // two audio sources sit on separate child objects of the project object, one for music and one
    // for sounds.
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
    // The activator is already attached to its object, so its fields are filled in place instead
    // of through a new config object. RegisterType lists the fields in a registrar that serves
    // this one read, and ReadFields then applies the JSON to the component.
    engine::assets::TypeRegistrar<engine::sdk::analytics::AnalyticsActivator> activatorFields;
    engine::sdk::analytics::AnalyticsActivator::RegisterType(activatorFields);
    engine::assets::ReadFields(activatorFields.Fields(), &activator, activatorSettings.Json,
                               activatorContext);
    analytics.AddComponent<Analythics::AppMetricaMonoController>();
    auto& installer = project.AddComponent<Installers::GameInstaller>(sources);
    project.AddComponent<SessionCounts>();
    // Added after the installer component, which it is given by reference. Both installers are
    // handed over before the context is returned, so a caller that starts it by hand finds them in
    // place.
    auto& context = project.AddComponent<engine::di::ProjectContext>();
    context.AddInstaller(installer);
    // Gives up this function's share of the settings; the parameter must not be used after this
    // line.
    context.AddInstaller(std::move(settings));
    return context;
}

void GameEntry::RegisterTypes()
{
    engine::di::RegisterContextComponents();
    Core::UI::UIComponentTypes::Register();
    // The game's shared widgets and the coin effect, of this folder's UI.
    using engine::assets::ComponentRegistry;
    // The string is the name that scene and template files know the type by, so it has to stay in
    // step with those files even when the class is renamed.
    ComponentRegistry::Register<UI::Common::ButtonTapAnimation>("ButtonTapAnimation");
    ComponentRegistry::Register<UI::Common::StateViewActivity>("StateViewActivity");
    ComponentRegistry::Register<UI::Common::StateViewContainer>("StateViewContainer");
    ComponentRegistry::Register<UI::VFX::FlyingConsumable>("FlyingConsumable");
    ComponentRegistry::Register<UI::VFX::FlyingConsumablePanelReceiver>("FlyingConsumablePanelReceiver");
    // Both scenes fit their canvas to the screen's shape with it.
    ComponentRegistry::Register<CanvasScalerAspectAdjuster>("CanvasScalerAspectAdjuster");
    Play::ECS::Behaviours::PlayViewComponentTypes::Register();
    Play::LevelComponentTypes::Register();
    Play::PlaySceneComponentTypes::Register();
    Home::HomeComponentTypes::Register();
}

void GameEntry::Register(engine::Runtime& runtime,
                         std::shared_ptr<Installers::GameSettingsInstaller> settings)
{
    // The lambda holds its own share of the settings, which keeps them alive until the scene is
    // built. A null pointer is passed on as it is, so an unreadable config asset shows up when the
    // scene is built and not during registration.
    runtime.Scenes().RegisterScene(START_SCENE, [settings](engine::Scene&) { BuildStartScene(settings); });
}

void GameEntry::BuildStartScene(const std::shared_ptr<Installers::GameSettingsInstaller>& settings)
{
    // Settings that were passed in replace all five config assets. The analytics settings are
    // still read from their own asset, as CreateProjectContext loads them in either case.
    CreateProjectContext(settings ? settings : LoadSettings());
    // The entry component is injected by a scene context of its own; no switch ever loads this
    // scene again.
    engine::GameObject& starter = engine::GameObject::Create("GameStarter");
    starter.AddComponent<engine::di::SceneContext>();
    starter.AddComponent<GameStarter>();
}

} // namespace Core::Game
