/*
 * Keeps a table from installer type names to reader functions and uses it to turn a configuration
 * asset into an installer. Authored data enters through FieldCodec::Read, which checks the JSON
 * shape and the type name, then hands over to Load. Load finds the reader, loads the asset at the
 * address and passes it to the reader.
 */
#include "engine/di/AssetInstallerRegistry.h"

#include "engine/assets/ReadContext.h"
#include "engine/core/RunLocal.h"
#include "engine/di/AssetInstaller.h"

#include <stdexcept>

namespace engine::di
{

namespace
{
// Serves just as a template argument: it makes this registry a type of its own, apart from others
// with the same key and value types.
struct ReadersTag;
using Readers = RunRegistry<ReadersTag, std::string, AssetInstallerRegistry::Reader>;

// Joins the names for error messages, as in "A, B", or gives "none" when nothing is registered.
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
    Readers::Set(type, std::move(reader));
}

bool AssetInstallerRegistry::Has(const std::string& type) { return Readers::Find(type) != nullptr; }

std::vector<std::string> AssetInstallerRegistry::Names() { return Readers::Keys(); }

std::shared_ptr<AssetInstaller> AssetInstallerRegistry::Load(const std::string& type,
                                                             const std::string& address)
{
    const Reader* reader = Readers::Find(type);
    if (reader == nullptr)
    {
        throw std::logic_error("no asset installer type '" + type +
                               "' is registered (known: " + KnownNames() +
                               "); register it with engine::di::AssetInstallerRegistry::Register");
    }
    // A copy: the reader may register installer types itself.
    const Reader read = *reader;
    auto installer = read(assets::AssetLoader::LoadConfig(address));
    // A reader may return null; that is reported here, so callers of Load get a non-null
    // installer.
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
    // The order matters: indexing a const JSON object by a missing key is undefined, so contains
    // comes before each lookup.
    if (!value.is_object() || !value.contains("Type") || !value["Type"].is_string() ||
        !value.contains("Address") || !value["Address"].is_string())
    {
        context.Fail(R"(must be an asset installer: {"Type": "<registered type>", "Address": "<address>"})");
    }
    const std::string type = value["Type"].get<std::string>();
    // Load checks the type too, but testing it here reports the error through the context, with
    // "Type" entered, rather than as a plain logic_error.
    if (!di::AssetInstallerRegistry::Has(type))
    {
        auto guard = context.Enter("Type");
        context.Fail("no asset installer type '" + type + "' is registered (known: " + di::KnownNames() +
                     ")");
    }
    out = di::AssetInstallerRegistry::Load(type, value["Address"].get<std::string>());
}

} // namespace engine::assets
