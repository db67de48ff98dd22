#pragma once

// Declarations of the classes of engine/assets/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace engine::assets
{

class ReadContext;
struct ConfigAsset;

} // namespace engine::assets
