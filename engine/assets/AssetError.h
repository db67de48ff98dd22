#pragma once

#include <stdexcept>

namespace engine::assets
{

// A failure of authored data or of the asset catalog: a missing address, a file that cannot be
// read, a field of the wrong kind, a broken reference. The message names the file and, where
// there is one, the JSON path inside it ("assets/ui/Hud.json: /objects/0/components/2/Target: ...").
class AssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::assets
