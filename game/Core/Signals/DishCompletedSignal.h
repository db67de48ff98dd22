#pragma once

namespace Core::Signals
{

// An order has been served.
class DishCompletedSignal
{
};

} // namespace Core::Signals
