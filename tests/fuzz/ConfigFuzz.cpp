// The game's configuration assets: one input read as each of them, through the same loaders
// the game starts with. Each is read, or refused with a message naming the file.
#include "AssetFuzz.h"

#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/Installers/PlaySettingsInstaller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    using Core::Game::GameEntry;
    fuzz::Quiet quiet;
    const std::string file = fuzz::UseInputAsAssets(
        fuzz::Text(bytes, count),
        {"Config/SoundsConfig", "Config/LocationConfig", "Config/ProductsConfig", "Config/AdsConfig",
         "Config/IngredientUnlockingIconsConfig", "Config/LevelConfig"});
    const auto attempt = [&file](auto load) {
        try
        {
            (void)load();
        }
        catch (const engine::assets::AssetError& error)
        {
            fuzz::CheckNamesFile(error, file);
        }
    };
    attempt([] { return GameEntry::LoadSoundsConfig(); });
    attempt([] { return GameEntry::LoadLocationConfig(); });
    attempt([] { return GameEntry::LoadProductsConfig(); });
    attempt([] { return GameEntry::LoadAdsConfig(); });
    attempt([] { return GameEntry::LoadIngredientUnlockingIconsConfig(); });
    attempt([] {
        return Core::Game::Play::Installers::PlaySettingsInstaller::LoadLevelConfig("Config/LevelConfig");
    });
    engine::assets::AssetCatalog::Reset();
    return 0;
}
