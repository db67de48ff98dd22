#pragma once

// Declarations of the classes of game/Core/Ads/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::UI::Ads
{

class AdsConfig;

} // namespace Core::UI::Ads
