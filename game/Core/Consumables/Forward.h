#pragma once

// Declarations of the classes of game/Core/Consumables/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Consumables
{

class ConsumablesManager;

} // namespace Core::Consumables
