#pragma once

#include <string>
#include <string_view>

namespace engine
{

// Replaces a file's contents so that a crash, a power cut or a full disk never leaves a
// half-written or empty file: the text goes to a temporary file in the same directory, which
// is flushed and synced, renamed over the old file, and then the directory is synced so the
// rename itself is durable. When any step fails, the old file stays as it was and the
// temporary file is removed.
class AtomicFile
{
public:
    // The steps of a write, in order; a test can make one of them fail.
    enum class Step
    {
        None,
        Write,
        Sync,
        Rename,
        DirectorySync,
        // Not a step of Write: the rename of MoveAside.
        MoveAside,
    };

    // Writes contents to path. Answers an empty text on success, otherwise a message that
    // names the file, the failed step and the system's reason.
    [[nodiscard]] static std::string Write(const std::string& path, std::string_view contents);

    // Moves a file that could not be read out of the way under a name that says it is broken
    // ("<path>.broken", or "<path>.broken.N" when that name is taken), so that nothing
    // overwrites it. Answers the new path, or an empty text when the move failed (error
    // receives the reason).
    [[nodiscard]] static std::string MoveAside(const std::string& path, std::string& error);

    // Test hook: makes the given step of every following Write (or MoveAside) fail until it is
    // set back to Step::None. Tests that use it reset it when they end.
    static void FailStepForTesting(Step step);

    // Test hook: makes the callNumber-th file-system call (1 for the first) that Write and
    // MoveAside make from now on fail with the given errno, without running it; every call is
    // counted, the temporary file's open and close and the directory's open included. A test
    // steps callNumber forward one call at a time through a save until the save no longer
    // reaches it. Zero turns the hook off.
    static void FailCallForTesting(int callNumber, int error);

    // The file-system calls made since FailCallForTesting was last called.
    [[nodiscard]] static int CallsForTesting();

    // The temporary file a Write of path uses (tests look for leftovers).
    [[nodiscard]] static std::string TemporaryPath(const std::string& path);
};

} // namespace engine
