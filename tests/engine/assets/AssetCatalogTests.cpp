/*
 * Tests how the asset catalog turns addresses into files and what it refuses: unknown addresses,
 * entries or links that lead out of the assets folder, assets that are not regular files, and a
 * missing catalog. Refusals go through MessageOf, which turns a thrown AssetError into its text so
 * that a test can look for the file and the reason. The link and FIFO tests build a temporary
 * folder of their own and remove it at the end.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{

using engine::assets::AssetCatalog;
using engine::assets::AssetError;

// Other exception types pass through and fail the test. The fixed text returned when nothing was
// thrown makes a search for an expected phrase fail too.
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
    // Address and path differ in case and extension, so the address cannot simply be appended to
    // the root.
    EXPECT_EQ(catalog.Resolve("Templates/Card"), std::string(CAFE_TEST_FIXTURES) + "/ui/templates/Card.json");
    EXPECT_EQ(catalog.LoadJson("Config/Shop")["Items"][0]["Amount"], 100);
}

TEST(AssetCatalogTests, AnUnknownAddressNamesTheAddressAndTheCatalog)
{
    const AssetCatalog catalog(CAFE_TEST_FIXTURES "/ui");
    // The catalog is built outside MessageOf, so the error checked is the one from Resolve.
    const std::string message = MessageOf([&] { (void)catalog.Resolve("Templates/Nope"); });
    EXPECT_NE(message.find("no asset at address 'Templates/Nope'"), std::string::npos) << message;
    EXPECT_NE(message.find("ui/catalog.json"), std::string::npos) << message;
}

TEST(AssetCatalogTests, AFileOutsideTheAssetsFolderIsRefused)
{
    // Building the catalog is enough to be refused; no asset is asked for.
    const std::string message = MessageOf([] { AssetCatalog catalog(CAFE_TEST_FIXTURES "/ui-escape"); });
    EXPECT_NE(message.find("ui-escape/catalog.json: /Outside"), std::string::npos) << message;
    EXPECT_NE(message.find("leaves the assets folder"), std::string::npos) << message;
}

TEST(AssetCatalogTests, ALinkLeadingOutOfTheAssetsFolderIsRefused)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and remove_all clears what an unfinished run with
    // the same id left.
    const fs::path top = fs::temp_directory_path() / ("cafe-catalog-links-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "assets" / "config");
    std::ofstream(top / "outside.json") << "{}";
    std::ofstream(top / "assets" / "config" / "real.json") << "{}";
    // A relative link target is resolved from the link's own folder, so this one leads to
    // top/outside.json, which exists; the link is not a dangling one.
    fs::create_symlink("../outside.json", top / "assets" / "escape.json");
    fs::create_symlink("config/real.json", top / "assets" / "alias.json");
    // Each call rewrites the catalog with a valid Config/A and the given file as Config/B, so a
    // refusal is down to that file.
    const auto catalogOf = [&](const std::string& file) {
        // The temporary stream closes at the end of this statement, so the catalog is complete on
        // disk before it is read.
        std::ofstream(top / "assets" / "catalog.json")
            << R"({"Config/A": "config/real.json", "Config/B": ")" << file << R"("})";
        return MessageOf([&] { AssetCatalog catalog((top / "assets").string()); });
    };
    EXPECT_EQ(catalogOf("alias.json"), "(no AssetError)") << "a link that stays inside the folder is fine";
    const std::string message = catalogOf("escape.json");
    EXPECT_NE(message.find("/Config/B"), std::string::npos) << message;
    EXPECT_NE(message.find("leaves the assets folder"), std::string::npos) << message;
    // A linked folder on the way out, the file itself a plain one.
    fs::create_directories(top / "elsewhere");
    std::ofstream(top / "elsewhere" / "x.json") << "{}";
    fs::create_symlink("../elsewhere", top / "assets" / "linked");
    // By its text linked/x.json stays inside the folder; only following the linked folder shows
    // that it ends in top/elsewhere.
    const std::string throughFolder = catalogOf("linked/x.json");
    EXPECT_NE(throughFolder.find("leaves the assets folder"), std::string::npos) << throughFolder;
    fs::remove_all(top);
}

// An asset that is not a plain file, such as a FIFO (which would block the start, waiting for a
// writer), is refused at once with its file and what it is.
TEST(AssetCatalogTests, AnAssetThatIsNotAPlainFileIsRefusedWithoutWaiting)
{
    namespace fs = std::filesystem;
    const fs::path top = fs::temp_directory_path() / ("cafe-catalog-fifo-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top);
    std::ofstream(top / "catalog.json") << R"({"Config/Fifo": "fifo.json"})";
    // Without the FIFO the loads below would fail for another reason, so the test stops here.
    ASSERT_EQ(::mkfifo((top / "fifo.json").c_str(), 0644), 0);
    // Listing a FIFO must not fail the construction; the refusal is expected from each load.
    const AssetCatalog catalog(top.string());
    for (const auto& load : std::vector<std::function<void()>>{
             [&] { (void)catalog.LoadJson("Config/Fifo"); }, [&] { (void)catalog.LoadText("Config/Fifo"); }})
    {
        const std::string message = MessageOf(load);
        EXPECT_NE(message.find("fifo.json: cannot read the file: it is a FIFO, not a regular file"),
                  std::string::npos)
            << message;
    }
    fs::remove_all(top);
}

TEST(AssetCatalogTests, AMissingCatalogNamesItsFile)
{
    const std::string message = MessageOf([] { AssetCatalog catalog(CAFE_TEST_FIXTURES "/no-such-folder"); });
    EXPECT_NE(message.find("no-such-folder/catalog.json"), std::string::npos) << message;
}

TEST(AssetCatalogTests, TheRepositoryCatalogLoads)
{
    // Comes first so that the check does not depend on a catalog an earlier test made current.
    AssetCatalog::Reset();
    EXPECT_TRUE(AssetCatalog::Current().Contains("Sounds/ButtonClick"))
        << "assets/catalog.json should list the game's sounds";
}

// Gives these tests a suite name of their own on top of the shared fixture.
class ConfigAssetTests : public support::UiFixture
{
};

TEST_F(ConfigAssetTests, AConfigurationAssetComesWithItsJsonAndFile)
{
    const auto config = engine::assets::AssetLoader::LoadConfig("Config/Shop");
    EXPECT_EQ(config.Json["Items"][0]["ID"], "coins_small");
    // The lower-case folder and the extension show that File holds the path, not the address.
    EXPECT_NE(config.File.find("config/Shop.json"), std::string::npos);
    EXPECT_NE(engine::assets::AssetLoader::LoadTextResource("ProductCatalog").find("\"products\""),
              std::string::npos);
}

} // namespace
