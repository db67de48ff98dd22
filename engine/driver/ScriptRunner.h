#pragma once

#include "engine/driver/Forward.h"
#include "engine/driver/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::driver
{

// Carries out script steps. How a frame is run is given from outside, so that the same steps
// drive a headless run (fixed time step) and a window (real time, real events).
class ScriptRunner
{
public:
    using FrameStepper = std::function<void()>;

    // Where `dump -` writes its one line of JSON (standard output unless set).
    using OutputWriter = std::function<void(const std::string& line)>;

    struct Outcome
    {
        bool Failed = false;
        bool Quit = false;
        std::string Error;  // "file:line: 'step' failed: reason"
        std::string Reason; // the reason alone
    };

    ScriptRunner(FrameStepper stepFrame, Screenshotter screenshot);

    void SetOutput(OutputWriter output) { _output = std::move(output); }

    // Runs one step; an exception thrown by a frame fails the step.
    [[nodiscard]] Outcome RunStep(const ScriptStep& step);
    // Runs steps until one fails, one quits or the application asks to quit.
    [[nodiscard]] Outcome Run(const std::vector<ScriptStep>& steps);

private:
    [[nodiscard]] Outcome Execute(const ScriptStep& step);
    [[nodiscard]] static Outcome Failure(const ScriptStep& step, const std::string& reason);
    void Frames(int count);

    FrameStepper _stepFrame;
    Screenshotter _screenshot;
    OutputWriter _output;
};

} // namespace engine::driver
