#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/assets/TypeRegistrar.h"
#include "engine/di/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::di
{

// The asset installer types that authored contexts may name. Each type is registered once,
// with how to make it from its configuration asset (the game maps the asset's JSON to the
// installer's fields):
//
//   engine::di::AssetInstallerRegistry::Register("RoundSettingsInstaller",
//       [](const engine::assets::ConfigAsset& asset) { return RoundSettingsInstaller::FromConfig(asset); });
//
// As with component types, readers registered before any runtime exists serve every runtime,
// and those registered while a runtime runs serve that runtime only.
class AssetInstallerRegistry
{
public:
    using Reader = std::function<std::shared_ptr<AssetInstaller>(const assets::ConfigAsset& asset)>;

    // Registering a name again replaces the earlier entry.
    static void Register(const std::string& type, Reader reader);
    [[nodiscard]] static bool Has(const std::string& type);
    [[nodiscard]] static std::vector<std::string> Names();
    // Loads the configuration asset at address and makes an installer of type from it.
    // Throws std::logic_error for a type that is not registered, AssetError for the asset.
    [[nodiscard]] static std::shared_ptr<AssetInstaller> Load(const std::string& type,
                                                              const std::string& address);
};

} // namespace engine::di

namespace engine::assets
{

// An asset installer in authored data: {"Type": "<registered type>", "Address": "<address>"}.
template <> struct FieldCodec<std::shared_ptr<di::AssetInstaller>>
{
    static void Read(const nlohmann::json& value, std::shared_ptr<di::AssetInstaller>& out,
                     ReadContext& context);
};

} // namespace engine::assets
