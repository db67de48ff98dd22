#include "engine/assets/AssetCatalog.h"

#include "engine/assets/AssetError.h"
#include "engine/core/RegularFile.h"
#include "engine/core/RunLocal.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine::assets
{

namespace
{
// The program's own assets folder, and the root that a runtime's catalog starts from: the
// program's folder until Use() is called while no runtime runs.
struct StartUpRoots
{
    std::optional<std::string> ProgramRoot;
    std::optional<std::string> StartRoot;
};

StartUpRoots& Roots()
{
    static StartUpRoots roots;
    return roots;
}

std::string StartRoot()
{
    const StartUpRoots& roots = Roots();
    if (roots.StartRoot)
    {
        return *roots.StartRoot;
    }
    if (roots.ProgramRoot)
    {
        return *roots.ProgramRoot;
    }
    throw AssetError(
        "no assets folder is known: the program did not find its own assets; give one with --assets DIR");
}

// The catalog of the current run, made from the start-up root on first use; with no runtime
// running, one catalog for all code outside a run.
struct RunCatalog
{
    std::unique_ptr<AssetCatalog> Catalog;
};

std::unique_ptr<AssetCatalog>& CurrentCatalog()
{
    return RunLocal<RunCatalog, OutsideRun::StandIn>().Catalog;
}

std::string ReadFile(const std::string& path)
{
    std::string error;
    std::optional<std::string> text = RegularFile::Read(path, error);
    if (!text)
    {
        throw AssetError(path + ": " + error);
    }
    return std::move(*text);
}

// The full path of relative inside root, or an error when it would lead outside root. realRoot
// is root with its links resolved (found once for the whole catalog), or nullopt when that failed.
std::string Inside(const std::filesystem::path& root, const std::optional<std::filesystem::path>& realRoot,
                   const std::string& relative, const std::string& catalogFile, const std::string& address)
{
    namespace fs = std::filesystem;
    const fs::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name())
    {
        throw AssetError(catalogFile + ": /" + address + ": the file '" + relative +
                         "' must be a path relative to the assets folder");
    }
    for (const auto& part : rel)
    {
        if (part == "..")
        {
            throw AssetError(catalogFile + ": /" + address + ": the file '" + relative +
                             "' leaves the assets folder");
        }
    }
    const fs::path full = (root / rel).lexically_normal();
    // A symbolic link inside the folder must not lead out of it either. The folder itself is
    // resolved once for the catalog, so only the entry's own parts are looked at, one by one:
    // without a link among them the entry's real path is the folder's followed by them; with a
    // link, or a part missing, the whole path is resolved as it stands.
    if (realRoot)
    {
        std::error_code error;
        fs::path real = *realRoot;
        for (const auto& part : rel.lexically_normal())
        {
            real /= part;
            const fs::file_type type = fs::symlink_status(real, error).type();
            if (error || type == fs::file_type::not_found || type == fs::file_type::symlink)
            {
                real = fs::weakly_canonical(full, error);
                break;
            }
        }
        auto [rootEnd, realIt] = std::mismatch(realRoot->begin(), realRoot->end(), real.begin(), real.end());
        if (rootEnd != realRoot->end())
        {
            throw AssetError(catalogFile + ": /" + address + ": the file '" + relative +
                             "' leaves the assets folder");
        }
    }
    return full.string();
}

// An authored file's JSON; a text nested past the readers' limit is refused like one that is
// not JSON.
nlohmann::json ParseAuthoredJson(const std::string& text)
{
    CheckJsonNesting(text);
    return nlohmann::json::parse(text);
}
} // namespace

AssetCatalog::AssetCatalog(std::string root) : _root(std::move(root))
{
    _catalogFile = (std::filesystem::path(_root) / "catalog.json").string();
    nlohmann::json catalog;
    try
    {
        catalog = ParseAuthoredJson(ReadFile(_catalogFile));
    }
    catch (const nlohmann::json::exception& e)
    {
        throw AssetError(_catalogFile + ": not valid JSON: " + e.what());
    }
    catch (const JsonError& e)
    {
        throw AssetError(_catalogFile + ": " + e.what());
    }
    if (!catalog.is_object())
    {
        throw AssetError(_catalogFile + ": must be an object of address: file");
    }
    std::error_code rootError;
    std::optional<std::filesystem::path> realRoot = std::filesystem::weakly_canonical(_root, rootError);
    if (rootError)
    {
        realRoot.reset();
    }
    for (const auto& [address, file] : catalog.items())
    {
        if (!file.is_string())
        {
            throw AssetError(_catalogFile + ": /" + address + ": must be a file name (text)");
        }
        _files[address] = Inside(_root, realRoot, file.get<std::string>(), _catalogFile, address);
    }
}

AssetCatalog& AssetCatalog::Current()
{
    auto& current = CurrentCatalog();
    if (!current)
    {
        current = std::make_unique<AssetCatalog>(StartRoot());
    }
    return *current;
}

void AssetCatalog::Reset()
{
    CurrentCatalog().reset();
    if (!Runtime::HasCurrent())
    {
        Roots().StartRoot.reset();
    }
}

void AssetCatalog::Use(const std::string& root)
{
    auto catalog = std::make_unique<AssetCatalog>(root);
    CurrentCatalog() = std::move(catalog);
    if (!Runtime::HasCurrent())
    {
        Roots().StartRoot = root;
    }
}

void AssetCatalog::SetProgramRoot(std::string root) { Roots().ProgramRoot = std::move(root); }

std::string AssetCatalog::Resolve(const std::string& address) const
{
    auto it = _files.find(address);
    if (it == _files.end())
    {
        throw AssetError("no asset at address '" + address + "' in " + _catalogFile);
    }
    return it->second;
}

const nlohmann::json& AssetCatalog::LoadJson(const std::string& address) const
{
    if (auto it = _jsonCache.find(address); it != _jsonCache.end())
    {
        return it->second;
    }
    const std::string path = Resolve(address);
    try
    {
        return _jsonCache[address] = ParseAuthoredJson(ReadFile(path));
    }
    catch (const nlohmann::json::exception& e)
    {
        throw AssetError(path + ": not valid JSON: " + e.what());
    }
    catch (const JsonError& e)
    {
        throw AssetError(path + ": " + e.what());
    }
}

std::string AssetCatalog::LoadText(const std::string& address) const { return ReadFile(Resolve(address)); }

} // namespace engine::assets
