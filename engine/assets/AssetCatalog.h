#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace engine::assets
{

// The table of addresses: `catalog.json` in the assets root maps each address to a file
// relative to that root, e.g. { "Scenes/Home": "scenes/Home.json", "Sprites/Logo": "sprites/logo.png" }.
// Every file the runtime reads by address goes through here; a path that would leave the
// assets root (an absolute path, "..", a symbolic link out of the folder) is refused, so authored
// data cannot make the program read other files.
//
// One catalog is current at a time. It starts as the repository's assets folder
// (CAFE_SOURCE_ASSETS) on first use; tests and tools point it elsewhere with Use().
class AssetCatalog
{
public:
    // Loads root/catalog.json. Throws AssetError naming the file when it is missing or broken.
    explicit AssetCatalog(std::string root);

    [[nodiscard]] static AssetCatalog& Current();
    // Makes the catalog in root current (and drops every cached file).
    static void Use(const std::string& root);
    // Goes back to the repository's assets folder (read again on next use).
    static void Reset();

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
