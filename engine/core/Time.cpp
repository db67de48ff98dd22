/*
 * Forwards each call to the clock of Runtime::Current(), looked up anew every time. Nothing is
 * cached here, so values follow whichever runtime is current, and SetTimeScale changes that
 * runtime's clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine
{

float Time::DeltaTime() { return Runtime::Current().Clock().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Runtime::Current().Clock().UnscaledDeltaTime(); }
float Time::TimeScale() { return Runtime::Current().Clock().TimeScale(); }
void Time::SetTimeScale(float scale) { Runtime::Current().Clock().SetTimeScale(scale); }
std::int64_t Time::FrameCount() { return Runtime::Current().Clock().FrameCount(); }
double Time::TimeSinceStart() { return Runtime::Current().Clock().TimeSinceStart(); }
double Time::RealtimeSinceStart() { return Runtime::Current().Clock().RealtimeSinceStart(); }

} // namespace engine
