#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::assets::AssetCatalog;
using engine::assets::AssetError;

std::string MessageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const AssetError& e)
    {
        return e.what();
    }
    return "(no AssetError)";
}

TEST(AssetCatalogTests, ResolvesAnAddressToItsFileInsideTheRoot)
{
    const AssetCatalog catalog(CAFE_TEST_FIXTURES "/ui");
    EXPECT_TRUE(catalog.Contains("Templates/Card"));
    EXPECT_EQ(catalog.Resolve("Templates/Card"), std::string(CAFE_TEST_FIXTURES) + "/ui/templates/Card.json");
    EXPECT_EQ(catalog.LoadJson("Config/Shop")["Items"][0]["Amount"], 100);
}

TEST(AssetCatalogTests, AnUnknownAddressNamesTheAddressAndTheCatalog)
{
    const AssetCatalog catalog(CAFE_TEST_FIXTURES "/ui");
    const std::string message = MessageOf([&] { (void)catalog.Resolve("Templates/Nope"); });
    EXPECT_NE(message.find("no asset at address 'Templates/Nope'"), std::string::npos) << message;
    EXPECT_NE(message.find("ui/catalog.json"), std::string::npos) << message;
}

TEST(AssetCatalogTests, AFileOutsideTheAssetsFolderIsRefused)
{
    const std::string message = MessageOf([] { AssetCatalog catalog(CAFE_TEST_FIXTURES "/ui-escape"); });
    EXPECT_NE(message.find("ui-escape/catalog.json: /Outside"), std::string::npos) << message;
    EXPECT_NE(message.find("leaves the assets folder"), std::string::npos) << message;
}

TEST(AssetCatalogTests, AMissingCatalogNamesItsFile)
{
    const std::string message = MessageOf([] { AssetCatalog catalog(CAFE_TEST_FIXTURES "/no-such-folder"); });
    EXPECT_NE(message.find("no-such-folder/catalog.json"), std::string::npos) << message;
}

TEST(AssetCatalogTests, TheRepositoryCatalogLoads)
{
    AssetCatalog::Reset();
    EXPECT_TRUE(AssetCatalog::Current().Contains("Sounds/ButtonClick"))
        << "assets/catalog.json should list the game's sounds";
}

class ConfigAssetTests : public support::UiFixture
{
};

TEST_F(ConfigAssetTests, AConfigurationAssetComesWithItsJsonAndFile)
{
    const auto config = engine::assets::AssetLoader::LoadConfig("Config/Shop");
    EXPECT_EQ(config.Json["Items"][0]["ID"], "coins_small");
    EXPECT_NE(config.File.find("config/Shop.json"), std::string::npos);
    EXPECT_NE(engine::assets::AssetLoader::LoadTextResource("ProductCatalog").find("\"products\""), std::string::npos);
}

} // namespace
