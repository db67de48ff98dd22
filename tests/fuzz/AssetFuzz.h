#pragma once

#include "FuzzSupport.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"

#include <initializer_list>

namespace fuzz
{

// An assets folder in the scratch folder whose catalog maps each of addresses to the one file
// input.json holding the input, made current for the loaders.
inline std::string UseInputAsAssets(std::string_view input, std::initializer_list<const char*> addresses)
{
    const Scratch& scratch = Scratch::Get();
    scratch.Empty();
    std::string catalog = "{";
    for (const char* address : addresses)
    {
        catalog += std::string(catalog.size() > 1 ? "," : "") + "\"" + address + "\":\"input.json\"";
    }
    catalog += "}";
    scratch.Write("catalog.json", catalog);
    scratch.Write("input.json", input);
    engine::assets::AssetCatalog::Use(scratch.Path());
    return scratch.File("input.json");
}

// An asset error must name the file it is about, or the catalog for an address it lacks.
inline void CheckNamesFile(const engine::assets::AssetError& error, const std::string& file)
{
    const std::string what = error.what();
    const std::string catalog = Scratch::Get().File("catalog.json");
    if (what.find(file) == std::string::npos &&
        !(what.find(catalog) != std::string::npos && what.find("no asset at address") != std::string::npos))
    {
        Finding("an asset error that does not name " + file + ": " + error.what());
    }
}

} // namespace fuzz
