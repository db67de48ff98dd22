#include "engine/di/AssetInstallerRegistry.h"

#include "engine/assets/ReadContext.h"
#include "engine/di/AssetInstaller.h"

#include <map>
#include <stdexcept>

namespace engine::di
{

namespace
{
std::map<std::string, AssetInstallerRegistry::Reader>& Readers()
{
    static std::map<std::string, AssetInstallerRegistry::Reader> readers;
    return readers;
}

std::string KnownNames()
{
    std::string names;
    for (const auto& name : AssetInstallerRegistry::Names())
    {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "none" : names;
}
} // namespace

void AssetInstallerRegistry::Register(const std::string& type, Reader reader)
{
    Readers()[type] = std::move(reader);
}

bool AssetInstallerRegistry::Has(const std::string& type)
{
    return Readers().contains(type);
}

std::vector<std::string> AssetInstallerRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, reader] : Readers())
    {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<AssetInstaller> AssetInstallerRegistry::Load(const std::string& type,
                                                             const std::string& address)
{
    const auto it = Readers().find(type);
    if (it == Readers().end())
    {
        throw std::logic_error("no asset installer type '" + type +
                               "' is registered (known: " + KnownNames() +
                               "); register it with engine::di::AssetInstallerRegistry::Register");
    }
    auto installer = it->second(assets::AssetLoader::LoadConfig(address));
    if (!installer)
    {
        throw std::logic_error("the reader of asset installer type '" + type + "' made no installer from '" +
                               address + "'");
    }
    return installer;
}

} // namespace engine::di

namespace engine::assets
{

void FieldCodec<std::shared_ptr<di::AssetInstaller>>::Read(const nlohmann::json& value,
                                                           std::shared_ptr<di::AssetInstaller>& out,
                                                           ReadContext& context)
{
    if (!value.is_object() || !value.contains("Type") || !value["Type"].is_string() ||
        !value.contains("Address") || !value["Address"].is_string())
    {
        context.Fail(R"(must be an asset installer: {"Type": "<registered type>", "Address": "<address>"})");
    }
    const std::string type = value["Type"].get<std::string>();
    if (!di::AssetInstallerRegistry::Has(type))
    {
        auto guard = context.Enter("Type");
        context.Fail("no asset installer type '" + type + "' is registered (known: " + di::KnownNames() +
                     ")");
    }
    out = di::AssetInstallerRegistry::Load(type, value["Address"].get<std::string>());
}

} // namespace engine::assets
