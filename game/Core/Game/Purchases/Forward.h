#pragma once

// Declarations of the classes of game/Core/Game/Purchases/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Game::Purchases
{

class ProductsConfig;

} // namespace Core::Game::Purchases
