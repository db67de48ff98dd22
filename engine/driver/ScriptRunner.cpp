/*
 * Carries out parsed steps against the running application. Run takes a list and RunStep a single
 * step; both go through Execute, which does the work and reports a failure or a quit as an
 * Outcome. Steps that need time to pass call the frame function given to the constructor, and
 * frames stop as soon as the application asks to quit. Such a quit is not a failure, so callers
 * have to look at the quit request as well as at the Outcome.
 */
#include "engine/driver/ScriptRunner.h"

#include "engine/core/Application.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/driver/ObjectFinder.h"
#include "engine/driver/SceneDump.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace engine::driver
{

namespace
{
constexpr float REFERENCE_WIDTH = 1920.0f;
constexpr float REFERENCE_HEIGHT = 1080.0f;
// A wait whose game time has not moved for this long (time scale 0) gives up.
constexpr double WAIT_STILL_LIMIT_SECONDS = 10.0;
} // namespace

ScriptRunner::ScriptRunner(FrameStepper stepFrame, Screenshotter screenshot)
    : _stepFrame(std::move(stepFrame)), _screenshot(std::move(screenshot))
{
}

// The quit request is looked at before each frame, so none starts after it; a count of 0 runs no
// frame at all.
void ScriptRunner::Frames(int count)
{
    for (int i = 0; i < count && !Application::IsQuitRequested(); ++i)
    {
        _stepFrame();
    }
}

// Error carries the file, line and step text for a person to read; Reason is kept apart for
// callers that add their own prefix, as ScriptSession does in its answers.
ScriptRunner::Outcome ScriptRunner::Failure(const ScriptStep& step, const std::string& reason)
{
    return {true, false, step.Located(fmt::format("'{}' failed: {}", step.Text, reason)), reason};
}

ScriptRunner::Outcome ScriptRunner::RunStep(const ScriptStep& step)
{
    try
    {
        return Execute(step);
    }
    catch (const std::exception& e)
    {
        return Failure(step, e.what());
    }
}

ScriptRunner::Outcome ScriptRunner::Run(const std::vector<ScriptStep>& steps)
{
    for (const auto& step : steps)
    {
        if (Application::IsQuitRequested())
        {
            return {false, true, {}};
        }
        Outcome outcome = RunStep(step);
        if (outcome.Failed || outcome.Quit)
        {
            return outcome;
        }
    }
    return {};
}

ScriptRunner::Outcome ScriptRunner::Execute(const ScriptStep& step)
{
    auto fail = [&](const std::string& why) { return Failure(step, why); };
    GameClock& clock = Runtime::Current().Clock();
    switch (step.What)
    {
    case ScriptStep::Kind::Frames:
        Frames(step.Count);
        return {};
    case ScriptStep::Kind::Wait:
    {
        // The small allowance absorbs rounding in summed frame times. Ten frames of 0.1 add up to
        // 0.9999999999999999, and without it "wait 1" would run an eleventh. "wait 0" ends at once
        // without a frame.
        const double end = clock.TimeSinceStart() + step.Seconds - 1e-6;
        // A wait fails only when game time stands still for a long stretch of real time (time
        // scale 0, a paused application), not when it merely runs slowly.
        double lastGameTime = clock.TimeSinceStart();
        double stillSince = clock.RealtimeSinceStart();
        while (clock.TimeSinceStart() < end && !Application::IsQuitRequested())
        {
            if (clock.RealtimeSinceStart() - stillSince > WAIT_STILL_LIMIT_SECONDS)
            {
                return fail("game time stood still (time scale 0, or the application paused?)");
            }
            _stepFrame();
            // Any advance of game time restarts the count, so a slow run with long frames keeps
            // waiting as long as each stretch without progress stays within the limit.
            if (clock.TimeSinceStart() > lastGameTime)
            {
                lastGameTime = clock.TimeSinceStart();
                stillSince = clock.RealtimeSinceStart();
            }
        }
        return {};
    }
    case ScriptStep::Kind::Tap:
    {
        GameObject* target = ObjectFinder::FindActive(step.Argument);
        if (target == nullptr)
        {
            return fail(fmt::format("no active object at '{}'", step.Argument));
        }
        const auto centre = PointerInput::ScreenCentreOf(*target);
        if (!centre)
        {
            return fail(fmt::format("'{}' is not on screen", target->Path()));
        }
        PointerInput::QueueClick(*centre);
        // The click is only queued above; running a frame here means that a following dump or
        // screenshot comes after a frame that had the click waiting.
        Frames(1);
        return {};
    }
    case ScriptStep::Kind::Click:
        if (step.X < 0.0f || step.X >= REFERENCE_WIDTH || step.Y < 0.0f || step.Y >= REFERENCE_HEIGHT)
        {
            return fail(fmt::format(
                "({}, {}) is outside the screen: clicks are given on the {} x {} reference "
                "screen, from (0, 0) at the top left (the screen is {} x {} pixels)",
                step.X, step.Y, REFERENCE_WIDTH, REFERENCE_HEIGHT, Screen::Width(), Screen::Height()));
        }
        // Scales from the reference screen to real pixels: on a 1280 x 720 screen, "click 960 540"
        // becomes (640, 360), the middle in both.
        PointerInput::QueueClick({step.X * static_cast<float>(Screen::Width()) / REFERENCE_WIDTH,
                                  step.Y * static_cast<float>(Screen::Height()) / REFERENCE_HEIGHT});
        Frames(1);
        return {};
    case ScriptStep::Kind::Pause:
        Runtime::Current().SetPaused(true);
        return {};
    case ScriptStep::Kind::Resume:
        Runtime::Current().SetPaused(false);
        return {};
    case ScriptStep::Kind::Screenshot:
    {
        if (!_screenshot)
        {
            return {}; // nothing draws in this build; a screenshot shows nothing to check
        }
        // An empty string means success; any other text becomes the reason for the failure. The
        // dump to a file below follows the same rule.
        const std::string error = _screenshot(step.Argument);
        return error.empty() ? Outcome{} : fail(error);
    }
    case ScriptStep::Kind::Dump:
    {
        if (step.Argument == "-")
        {
            // An indent of -1 keeps the JSON on one line, which a reader of line-by-line answers
            // depends on. Text that is not valid UTF-8 gets replacement characters, where the
            // default handler would throw and fail the step.
            const std::string line =
                SceneDump::Capture().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            // ScriptSession sets this while it runs a streamed step, so the dump reaches the
            // answers stream ahead of that step's "ok" line.
            if (_output)
            {
                _output(line);
            }
            else
            {
                std::fprintf(stdout, "%s\n", line.c_str());
                std::fflush(stdout);
            }
            return {};
        }
        const std::string error = SceneDump::Write(step.Argument);
        return error.empty() ? Outcome{} : fail(error);
    }
    case ScriptStep::Kind::Quit:
        return {false, true, {}};
    }
    return {};
}

} // namespace engine::driver
