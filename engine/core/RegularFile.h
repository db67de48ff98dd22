#pragma once

#include "engine/core/MappedFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Reads and appends to the files the program keeps (saves, settings, records) and the files it
// ships (assets), taking none but a plain file: whatever sits at the path, a FIFO, a device, a
// socket or a folder, is refused with a reason instead of blocking the program or feeding it
// without end. A read is also refused past a size far larger than any real file of the kind.
class RegularFile
{
public:
    // Far larger than any save, settings file or authored asset the program has.
    static constexpr std::size_t MAX_READ_SIZE = std::size_t{64} << 20;

    // The whole text of path. On failure answers nullopt and sets error to the reason, without
    // the path: "cannot open the file: <reason>", "cannot read the file: <reason>", or the
    // refusal of a file that is not a plain file or is larger than limit. missing, when given,
    // tells whether the failure was only that nothing is at the path.
    [[nodiscard]] static std::optional<std::string> Read(const std::string& path, std::string& error,
                                                         std::size_t limit = MAX_READ_SIZE,
                                                         bool* missing = nullptr);

    // The same file, taken as Read takes it, mapped into memory instead of copied: for large
    // files read here and there (fonts, pictures kept uncompressed).
    [[nodiscard]] static std::optional<MappedFile> Map(const std::string& path, std::string& error,
                                                       std::size_t limit = MAX_READ_SIZE,
                                                       bool* missing = nullptr);

    // Appends text to path (created when missing) as whole lines: when the file's last line was
    // torn (a write cut short left it without its line break), the text starts on a line of its
    // own. The path must not be a symbolic link, so that a link cannot send the lines out of the
    // folder. When the write fails part way, the file is cut back to its length before the
    // append, so that a later append of the same text never repeats what was written. Answers
    // an empty text, or the reason (with the path) the text was not appended.
    [[nodiscard]] static std::string Append(const std::string& path, std::string_view text);
};

} // namespace engine
