/*
 * Turns a relative name into a full path, reads or writes the text there, and sorts failures into
 * kinds a caller can tell apart. A load passes through ReadJson, which creates a missing file,
 * reads its text and parses it; blank text and a JSON null both come back as nullopt. Load
 * failures are written to the console and then thrown, whereas save failures are written and
 * answered as false. The object holds no fields, so calls share nothing but the files themselves.
 */
#include "game/Common/JsonDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Common
{

std::string JsonDataManager::FullPath(const std::string& relativePath)
{
    // No separator is added between the two parts: "/data" and "/save.json" give
    // "/data/save.json", but "/data" and "save.json" would give "/datasave.json".
    return engine::Application::PersistentDataPath() + relativePath;
}

JsonDataManager::JsonDataManager() { RemoveStaleTemporaryFiles(); }

void JsonDataManager::RemoveStaleTemporaryFiles()
{
    // A save writes a temporary file beside its target and renames it; one that is still there
    // was left by a save cut short (a crash, a power cut) and holds nothing the target lacks.
    // Nothing is being saved while the store starts, so every such file is stale.
    namespace fs = std::filesystem;
    // Asking AtomicFile for the temporary path of a bare ".json" yields the ending to look for, so
    // the naming rule stays in one place.
    const std::string suffix = engine::AtomicFile::TemporaryPath(".json");
    std::error_code error;
    // The error_code forms of the constructor and of increment do not throw: a directory that
    // cannot be listed ends the loop and start-up goes on.
    for (fs::directory_iterator it(engine::Application::PersistentDataPath(), error), end;
         !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // A link of that name goes too (itself, not what it leads to): a save would otherwise
        // write through it.
        std::error_code kind;
        const fs::file_status status = it->symlink_status(kind);
        // The strict size test passes over a file named exactly like the suffix, which has no
        // target name in front. When the status cannot be read, neither type test holds and the
        // entry stays.
        if (name.size() > suffix.size() && name.ends_with(suffix) &&
            (fs::is_regular_file(status) || fs::is_symlink(status)))
        {
            std::error_code removal;
            // remove answers false without an error when the file is already gone, hence the
            // separate test of removal below; that case is not logged.
            if (fs::remove(it->path(), removal))
            {
                engine::Console::WriteLine("[JsonDataManager] removed " + it->path().string() +
                                           ", left by a save that was cut short");
            }
            else if (removal)
            {
                engine::Console::WriteLine("[JsonDataManager] cannot remove " + it->path().string() +
                                           ", left by a save that was cut short: " + removal.message());
            }
        }
    }
}

std::string JsonDataManager::ReportLoadFailure(const std::string& path, const std::string& reason)
{
    const std::string message = path + ": " + reason;
    engine::Console::WriteLine("[JsonDataManager] cannot load " + message);
    return message;
}

void JsonDataManager::ThrowReported(const std::string& path, const std::string& reason)
{
    throw ReportedLoadError(ReportLoadFailure(path, reason));
}

// SaveFileAccessError derives from ReportedLoadError, so a handler that treats the two differently
// must catch this one first.
void JsonDataManager::ThrowUnreadable(const std::string& path, const std::string& reason)
{
    throw SaveFileAccessError(ReportLoadFailure(path, reason));
}

std::string JsonDataManager::UnreportedReason(const std::exception& error)
{
    // The cast matches derived types too, so a SaveFileAccessError also gives an empty text.
    if (dynamic_cast<const ReportedLoadError*>(&error) != nullptr)
    {
        return {};
    }
    return std::string(" (") + error.what() + ")";
}

void JsonDataManager::CreateFile(const std::string& path)
{
    // Made new, never through a link that would put the file outside the data folder.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        ThrowUnreadable(path, std::string("cannot create the file: ") + std::strerror(errno));
    }
    ::close(fd);
}

std::string JsonDataManager::ReadText(const std::string& path)
{
    std::string error;
    std::optional<std::string> text = engine::RegularFile::Read(path, error);
    if (!text)
    {
        ThrowUnreadable(path, error);
    }
    // The text is inside the optional, so without the move it would be copied.
    return std::move(*text);
}

void JsonDataManager::CheckReadable(const std::string& relativePath)
{
    const std::string path = FullPath(relativePath);
    std::string error;
    bool missing = false;
    // The text is dropped; only the success of the read counts. The missing flag tells an absent
    // file, which is acceptable here, from one that fails to read.
    if (!engine::RegularFile::Read(path, error, engine::RegularFile::MAX_READ_SIZE, &missing) && !missing)
    {
        ThrowUnreadable(path, error);
    }
}

std::optional<engine::Json> JsonDataManager::ReadJson(const std::string& path)
{
    std::error_code ignored;
    // exists follows links and answers false on an error, so a dangling link goes to CreateFile,
    // where O_EXCL refuses the name already taken.
    if (!std::filesystem::exists(path, ignored))
    {
        CreateFile(path);
    }
    const std::string contents = ReadText(path);
    // A file just created has no text and leaves here; the parser would reject empty text as
    // malformed.
    if (contents.find_first_not_of(" \t\r\n") == std::string::npos)
    {
        return std::nullopt;
    }
    try
    {
        engine::Json json = engine::ParseJson(contents);
        if (json.is_null())
        {
            return std::nullopt;
        }
        return json;
    }
    catch (const engine::JsonError& error)
    {
        // ThrowReported is declared noreturn, so no return is needed after the catch.
        ThrowReported(path, error.what());
    }
}

// The fixed false lets SaveData return this call directly.
bool JsonDataManager::ReportSaveFailure(const std::string& path, const std::string& reason)
{
    engine::Console::WriteLine("[JsonDataManager] cannot save " + path + ": " + reason);
    return false;
}

bool JsonDataManager::WriteText(const std::string& path, const std::string& text)
{
    // An empty answer means the write succeeded; any other text is the reason it failed.
    const std::string error = engine::AtomicFile::Write(path, text);
    if (!error.empty())
    {
        engine::Console::WriteLine("[JsonDataManager] " + error);
        return false;
    }
    return true;
}

} // namespace Common
