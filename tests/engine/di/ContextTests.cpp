/*
 * Loads scenes stored as asset files and checks that a scene context described there runs both
 * kinds of installer: components on its object, and installers built from configuration assets.
 * The fixture points the asset catalog at a test directory and registers by name the types those
 * assets mention, so registration must come before a test loads a scene. A number then travels
 * from a settings asset through an installer into a counter service and on to a component, where
 * the first test reads it back.
 */
#include "engine/di/Context.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/AssetInstaller.h"
#include "engine/di/AssetInstallerRegistry.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

struct LevelSettings
{
    int Levels = 0;
};

class LevelCounter
{
public:
    using Dependencies = engine::di::Deps<LevelSettings&>;
    explicit LevelCounter(LevelSettings& settings) : Settings(&settings) {}
    LevelSettings* Settings;
};

class LevelInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override { container.Bind<LevelCounter>(); }
};

class LevelSettingsInstaller final : public engine::di::AssetInstaller
{
public:
    explicit LevelSettingsInstaller(int levels) { Settings.Levels = levels; }
    void InstallBindings(engine::di::Container& container) override { container.BindInstance(Settings); }
    // A member rather than a local in InstallBindings, because the container is given this object
    // itself; the installer has to outlive whatever resolves the settings from it.
    LevelSettings Settings;
};

class Board final : public engine::Component, public engine::di::Injectable<Board>
{
public:
    void Inject(LevelCounter& counter) { Counter = &counter; }
    LevelCounter* Counter = nullptr;
};

class AuthoredContextTests : public ::testing::Test
{
protected:
    AuthoredContextTests()
    {
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/di");
        engine::assets::InstallAssets(Runtime);
        engine::di::RegisterContextComponents();
        engine::assets::ComponentRegistry::Register<LevelInstaller>("LevelInstaller");
        engine::assets::ComponentRegistry::Register<Board>("Board");
        engine::di::AssetInstallerRegistry::Register(
            "LevelSettingsInstaller", [](const engine::assets::ConfigAsset& asset) {
                // A JSON asset without "Levels" makes at() throw, so the installer is not built
                // with the default of 0.
                return std::make_shared<LevelSettingsInstaller>(asset.Json.at("Levels").get<int>());
            });
    }
    // The catalog is set through static calls and would carry over into the next test. This body
    // runs before the Runtime member is destroyed.
    ~AuthoredContextTests() override { engine::assets::AssetCatalog::Reset(); }

    engine::Runtime Runtime;
};

TEST_F(AuthoredContextTests, AuthoredSceneContextRunsItsComponentAndAssetInstallers)
{
    engine::Scene& scene = Runtime.Scenes().LoadScene("Scenes/Level");
    // The scene asset has to keep the Board on its second root object, since the index is fixed
    // here.
    auto* board = scene.RootObjects()[1]->GetComponent<Board>();
    ASSERT_NE(board->Counter, nullptr) << "the authored object was injected from the authored context";
    EXPECT_EQ(board->Counter->Settings->Levels, 7)
        << "the asset installer bound the settings read from its asset";
    // Resolving again gives the same address the Board received, so the binding yields one shared
    // counter rather than a new one per request.
    EXPECT_EQ(&engine::di::SceneContext::Get(scene).Container().Resolve<LevelCounter>(), board->Counter);
}

TEST_F(AuthoredContextTests, UnknownAssetInstallerTypeNamesTheFileAndPath)
{
    try
    {
        Runtime.Scenes().LoadScene("Scenes/UnknownInstaller");
        FAIL() << "loading a scene naming an unregistered asset installer must fail";
    }
    catch (const engine::assets::AssetError& e)
    {
        EXPECT_THAT(e.what(),
                    ::testing::HasSubstr("UnknownInstaller.json: /objects/0/components/0/AssetInstallers/0/"
                                         "Type: no asset installer type 'Nonesuch' is registered"));
    }
}

TEST_F(AuthoredContextTests, AssetInstallerRegistryLoadsTheConfigurationAssetByAddress)
{
    auto installer =
        engine::di::AssetInstallerRegistry::Load("LevelSettingsInstaller", "Config/LevelSettings");
    EXPECT_EQ(std::dynamic_pointer_cast<LevelSettingsInstaller>(installer)->Settings.Levels, 7);
    // The address is the one that loaded just above, so what fails here is the type name.
    EXPECT_THROW((void)engine::di::AssetInstallerRegistry::Load("Nonesuch", "Config/LevelSettings"),
                 std::logic_error);
}

} // namespace
