#pragma once

#include "engine/assets/Forward.h"
#include "engine/di/AssetInstaller.h"
#include "game/Core/Game/Play/Forward.h"

#include <memory>
#include <string>

namespace Core::Game::Play::Installers
{

// The Play scene's settings asset: binds the authored LevelConfig, so that every service of the
// scene that asks for it gets that one asset.
class PlaySettingsInstaller final : public engine::di::AssetInstaller
{
public:
    // The name authored scene contexts give this installer type, and its asset's address.
    static constexpr const char* TYPE_NAME = "PlaySettingsInstaller";
    static constexpr const char* ADDRESS = "Config/PlaySettingsInstaller";

    explicit PlaySettingsInstaller(std::shared_ptr<Configs::LevelConfig> levelConfig);

    void InstallBindings(engine::di::Container& container) override;

    [[nodiscard]] const std::shared_ptr<Configs::LevelConfig>& LevelConfig() const { return _levelConfig; }

    // Reads the installer's asset ({"levelConfig": "<address of the LevelConfig asset>"}) and
    // the level configuration it names. Throws engine::assets::AssetError naming the file and
    // the path of what is wrong.
    [[nodiscard]] static std::shared_ptr<PlaySettingsInstaller>
    FromConfig(const engine::assets::ConfigAsset& asset);
    // Reads a LevelConfig asset by address; a configuration without levels is refused.
    [[nodiscard]] static std::shared_ptr<Configs::LevelConfig> LoadLevelConfig(const std::string& address);

    // Makes the type known to authored scene contexts.
    static void Register();

private:
    std::shared_ptr<Configs::LevelConfig> _levelConfig;
};

} // namespace Core::Game::Play::Installers
