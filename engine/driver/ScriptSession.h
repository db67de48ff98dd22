#pragma once

#include "engine/driver/Script.h"
#include "engine/driver/ScriptRunner.h"

#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::driver
{

// How a script run ended.
struct ScriptEnd
{
    int Status = 0;    // the exit status: 0, 1 after a failed step, 2 after a line that does not parse
    bool Quit = false; // the run is over; false when a file's steps merely ran out (a window goes on)
};

// The steps of one run, handed to a ScriptRunner. Either the steps of a script file, all known
// before the first frame, or steps read from a stream (`--script -`: standard input) as they
// arrive: each line is parsed and run when it comes, after the frames of the steps before it,
// and answered at once with one line on the answers stream, flushed:
//   ok N               step N (the line number) succeeded
//   failed N: REASON   it failed; the run ends with status 1
//   bad N: REASON      the line does not parse; the run ends with status 2
// Blank and comment lines get no answer. The end of the input ends the run like `quit`. A
// failure or bad line is also written, with its file and line, to standard error.
class ScriptSession
{
public:
    [[nodiscard]] static std::unique_ptr<ScriptSession> FromSteps(std::vector<ScriptStep> steps,
                                                                  std::string programName);
    // answers: where the answers go (and `dump -`); it stays open as long as the session.
    [[nodiscard]] static std::unique_ptr<ScriptSession> FromStream(std::istream& input, std::FILE* answers,
                                                                   std::string programName);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // Runs what is ready: every step of a file; for a stream the next line, waiting for it when
    // wait is true (a headless run has nothing else to do), otherwise only when one has arrived
    // (a window keeps drawing meanwhile). Answers how the run ended, or nothing while it goes on.
    [[nodiscard]] std::optional<ScriptEnd> Advance(ScriptRunner& runner, bool wait);

    // The name steps read from standard input carry in messages.
    static constexpr const char* STREAM_NAME = "stdin";

private:
    class LineReader;

    ScriptSession(std::string programName, std::vector<ScriptStep> steps, std::istream* input,
                  std::FILE* answers);

    [[nodiscard]] ScriptEnd RunFile(ScriptRunner& runner);
    [[nodiscard]] std::optional<ScriptEnd> RunLine(ScriptRunner& runner, const std::string& line);
    void Answer(const std::string& line) const;
    void Report(const std::string& message) const;

    std::string _programName;
    std::vector<ScriptStep> _steps;
    std::FILE* _answers = nullptr;
    std::unique_ptr<LineReader> _reader;
    int _lineNumber = 0;
};

} // namespace engine::driver
