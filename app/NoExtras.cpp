#include "app/Extras.h"

namespace app
{

void InstallExtras(engine::Runtime& /*runtime*/) {}

} // namespace app
