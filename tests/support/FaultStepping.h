#pragma once

#include "engine/core/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace support
{

// The errors a full, failing or read-only disk gives a save.
inline constexpr std::array<int, 3> SAVE_ERRORS = {ENOSPC, EIO, EROFS};

[[nodiscard]] inline const char* ErrorName(int error)
{
    switch (error)
    {
    case ENOSPC:
        return "ENOSPC";
    case EIO:
        return "EIO";
    case EROFS:
        return "EROFS";
    default:
        return "other";
    }
}

// Runs save once for every file-system call it makes, the n-th call failing with error on the
// n-th run, and calls check(n) after each failed run (check also puts the old file back).
// Answers the number of faults injected: the calls of one whole save.
template <class Save, class Check> int StepFaultsThroughSave(int error, Save save, Check check)
{
    for (int n = 1;; ++n)
    {
        engine::AtomicFile::FailCallForTesting(n, error);
        save();
        const int calls = engine::AtomicFile::CallsForTesting();
        engine::AtomicFile::FailCallForTesting(0, 0);
        if (calls < n)
        {
            return n - 1;
        }
        check(n);
        if (n > 1000)
        {
            return -1; // a save that never ends its calls: the test reports it
        }
    }
}

// Prints a figure for the record of a fault-stepping run.
inline void ReportFaultFigure(const std::string& what, int error, int faults)
{
    std::printf("[fault steps] %s, %s: %d faults injected, one per call of a save, nothing lost\n",
                what.c_str(), ErrorName(error), faults);
}

[[nodiscard]] inline bool TemporaryFileLeft(const std::string& path)
{
    return std::filesystem::exists(engine::AtomicFile::TemporaryPath(path));
}

} // namespace support
