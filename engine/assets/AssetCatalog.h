#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace engine::assets
{

// The table of addresses: `catalog.json` in the assets root maps each address to a file
// relative to that root, e.g. { "Scenes/Menu": "scenes/Menu.json", "Sprites/Logo": "sprites/logo.png" }.
// Every file the runtime reads by address goes through here; a path that would leave the
// assets root (an absolute path, "..", a symbolic link out of the folder) is refused, so authored
// data cannot make the program read other files.
//
// One catalog is current at a time, and it belongs to the current runtime, with its cache of
// parsed files: each runtime reads its catalog afresh on first use, from the program's own
// assets folder (SetProgramRoot, which the executable finds beside itself). Tests and tools
// point it elsewhere with Use(): while a runtime runs, for that runtime only; before any
// runtime, for every later runtime.
class AssetCatalog
{
public:
    // Loads root/catalog.json. Throws AssetError naming the file when it is missing or broken.
    explicit AssetCatalog(std::string root);

    // Throws AssetError when no folder is known (no Use() and no program root).
    [[nodiscard]] static AssetCatalog& Current();
    // Makes the catalog in root current (and drops every cached file).
    static void Use(const std::string& root);
    // Goes back to the folder the run started from (read again on next use); with no runtime
    // running, back to the program's own assets folder.
    static void Reset();
    // The program's own assets folder, which every catalog starts from unless told otherwise.
    static void SetProgramRoot(std::string root);

    [[nodiscard]] const std::string& Root() const { return _root; }
    [[nodiscard]] const std::string& CatalogFile() const { return _catalogFile; }
    [[nodiscard]] bool Contains(const std::string& address) const { return _files.contains(address); }
    // The full path of the file at address. Throws AssetError ("no asset at address 'X' in
    // <root>/catalog.json") for an unknown address.
    [[nodiscard]] std::string Resolve(const std::string& address) const;
    // Reads the JSON file at address; the parse is cached, so templates instantiated often
    // are read once. Throws AssetError naming the file on a read or parse failure.
    [[nodiscard]] const nlohmann::json& LoadJson(const std::string& address) const;
    // Reads the text file at address.
    [[nodiscard]] std::string LoadText(const std::string& address) const;
    [[nodiscard]] const std::map<std::string, std::string>& Addresses() const { return _files; }

private:
    std::string _root;
    std::string _catalogFile;
    std::map<std::string, std::string> _files; // address -> full path
    mutable std::map<std::string, nlohmann::json> _jsonCache;
};

} // namespace engine::assets
