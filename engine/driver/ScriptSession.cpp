/*
 * Feeds a ScriptRunner from a finished list of steps or from a stream read line by line, and turns
 * each outcome into an exit status. The presence of a LineReader decides which: without one,
 * Advance runs the whole list in one call; with one, each call handles at most one line and
 * answers it before the next is taken. The owner calls Advance until it returns an end that quits.
 * Only the reader's shared State is touched by two threads; the rest belongs to the caller's
 * thread.
 */
#include "engine/driver/ScriptSession.h"

#include "engine/core/Application.h"

#include <condition_variable>
#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <thread>

namespace engine::driver
{

// Lines of a stream, one at a time. Waiting for a line reads the stream directly; the first
// look that must not wait starts a thread that reads ahead, and from then on every line comes
// through it. That thread may still be waiting for input when the program ends: it is let go
// then, and holds only its own shared state and the stream.
class ScriptSession::LineReader
{
public:
    enum class Got
    {
        Line,
        Nothing, // no line has arrived yet
        End,
    };

    explicit LineReader(std::istream& input) : _input(&input), _state(std::make_shared<State>()) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    // Once Ended is set the thread has nothing left to read, so the join returns promptly. Before
    // that it may be blocked in getline for as long as no input comes, and a join would hang the
    // exit. A detached thread still uses the stream, which therefore has to outlive it.
    ~LineReader()
    {
        if (!_thread.joinable())
        {
            return;
        }
        bool ended = false;
        {
            const std::lock_guard lock(_state->Mutex);
            ended = _state->Ended;
        }
        if (ended)
        {
            _thread.join();
        }
        else
        {
            _thread.detach();
        }
    }

    // Reads the stream directly only while no thread exists; with both reading, lines would be
    // split between them and lose their order. When wait is true the result is Line or End, never
    // Nothing.
    Got Next(bool wait, std::string& line)
    {
        if (wait && !_thread.joinable())
        {
            return std::getline(*_input, line) ? Got::Line : Got::End;
        }
        if (!_thread.joinable())
        {
            Start();
        }
        std::unique_lock lock(_state->Mutex);
        if (wait)
        {
            _state->Changed.wait(lock, [this] { return !_state->Lines.empty() || _state->Ended; });
        }
        // Queued lines go out before the end is reported, so input that closes right after its
        // last line loses none of them.
        if (!_state->Lines.empty())
        {
            line = std::move(_state->Lines.front());
            _state->Lines.pop_front();
            return Got::Line;
        }
        return _state->Ended ? Got::End : Got::Nothing;
    }

private:
    struct State
    {
        std::mutex Mutex;
        std::condition_variable Changed;
        std::deque<std::string> Lines;
        bool Ended = false;
    };

    void Start()
    {
        // Captures copies of the shared pointer and the stream pointer, not this, because the
        // thread may outlive the reader. State stays alive until the last of the two lets go.
        _thread = std::thread([state = _state, input = _input] {
            // The lock is taken only after getline returns, so a caller that must not wait is not
            // held up by a slow stream.
            for (std::string line; std::getline(*input, line);)
            {
                const std::lock_guard lock(state->Mutex);
                state->Lines.push_back(std::move(line));
                state->Changed.notify_all();
            }
            const std::lock_guard lock(state->Mutex);
            state->Ended = true;
            state->Changed.notify_all();
        });
    }

    std::istream* _input;
    std::shared_ptr<State> _state;
    std::thread _thread;
};

std::unique_ptr<ScriptSession> ScriptSession::FromSteps(std::vector<ScriptStep> steps,
                                                        std::string programName)
{
    return std::unique_ptr<ScriptSession>(
        new ScriptSession(std::move(programName), std::move(steps), nullptr, nullptr));
}

std::unique_ptr<ScriptSession> ScriptSession::FromStream(std::istream& input, std::FILE* answers,
                                                         std::string programName)
{
    return std::unique_ptr<ScriptSession>(new ScriptSession(std::move(programName), {}, &input, answers));
}

ScriptSession::ScriptSession(std::string programName, std::vector<ScriptStep> steps, std::istream* input,
                             std::FILE* answers)
    : _programName(std::move(programName)), _steps(std::move(steps)), _answers(answers),
      _reader(input != nullptr ? std::make_unique<LineReader>(*input) : nullptr)
{
}

// Defined here because deleting the LineReader needs its full type, which the header only
// declares.
ScriptSession::~ScriptSession() = default;

std::optional<ScriptEnd> ScriptSession::Advance(ScriptRunner& runner, bool wait)
{
    if (!_reader)
    {
        return RunFile(runner);
    }
    // Checked before asking for a line, as a waiting read could otherwise block after the
    // application has asked to quit.
    if (Application::IsQuitRequested())
    {
        return ScriptEnd{0, true};
    }
    std::string line;
    switch (_reader->Next(wait, line))
    {
    case LineReader::Got::Nothing:
        return std::nullopt;
    case LineReader::Got::End:
        return ScriptEnd{0, true};
    case LineReader::Got::Line:
        break;
    }
    return RunLine(runner, line);
}

ScriptEnd ScriptSession::RunFile(ScriptRunner& runner)
{
    // The steps are taken out of the session, so a later call runs nothing and returns status 0
    // without quitting.
    const std::vector<ScriptStep> steps = std::move(_steps);
    _steps.clear();
    const ScriptRunner::Outcome outcome = runner.Run(steps);
    if (outcome.Failed)
    {
        Report(outcome.Error);
        return {1, true};
    }
    return {0, outcome.Quit};
}

std::optional<ScriptEnd> ScriptSession::RunLine(ScriptRunner& runner, const std::string& line)
{
    // Blank and comment lines are counted too, so the number in an answer is the line's place in
    // the input: a comment followed by "frames 2" is answered "ok 2".
    const ScriptLine parsed = Script::ParseLine(line, ++_lineNumber, STREAM_NAME);
    if (parsed.What == ScriptLine::Kind::Nothing)
    {
        return std::nullopt;
    }
    if (parsed.What == ScriptLine::Kind::Bad)
    {
        Answer(fmt::format("bad {}: {}", _lineNumber, parsed.Reason));
        Report(parsed.Error());
        return ScriptEnd{2, true};
    }
    runner.SetOutput([this](const std::string& output) { Answer(output); });
    const ScriptRunner::Outcome outcome = runner.RunStep(parsed.Step);
    // The callback holds this session's pointer, so it is taken out again before the runner is
    // used elsewhere. RunStep returns exceptions derived from std::exception as failures, so this
    // line is reached after those as well.
    runner.SetOutput({});
    if (outcome.Failed)
    {
        Answer(fmt::format("failed {}: {}", _lineNumber, outcome.Reason));
        Report(outcome.Error);
        return ScriptEnd{1, true};
    }
    Answer(fmt::format("ok {}", _lineNumber));
    if (outcome.Quit || Application::IsQuitRequested())
    {
        return ScriptEnd{0, true};
    }
    return std::nullopt;
}

void ScriptSession::Answer(const std::string& line) const
{
    std::FILE* out = _answers != nullptr ? _answers : stdout;
    std::fprintf(out, "%s\n", line.c_str());
    // Flushed at once, since the other side may wait for this answer before it sends its next
    // line.
    std::fflush(out);
}

void ScriptSession::Report(const std::string& message) const
{
    std::fprintf(stderr, "%s: %s\n", _programName.c_str(), message.c_str());
}

} // namespace engine::driver
