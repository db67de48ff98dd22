#pragma once

#include "engine/json/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace Common
{

// A file that could not be loaded, already written to the console with its path and reason; the
// code that catches it says what it does about it without repeating the reason.
class ReportedLoadError : public engine::JsonError
{
public:
    using engine::JsonError::JsonError;
};

// A save file that exists but could not be opened or read (no permission, a folder in its
// place, an input/output error), already reported like any failed load. Unlike a file that was
// read and holds no record, its contents are unknown, so it must be neither replaced nor moved
// aside as broken.
class SaveFileAccessError : public ReportedLoadError
{
public:
    using ReportedLoadError::ReportedLoadError;
};

// Reads and writes the game's save files: one record as indented JSON in a file under the
// persistent data directory. A save replaces the file atomically (see engine::AtomicFile), so
// an interrupted save leaves the old file or the new one, never an empty or partial one.
class JsonDataManager
{
public:
    // Removes the temporary files that saves cut short left in the persistent data directory.
    JsonDataManager();
    JsonDataManager(const JsonDataManager&) = delete;
    JsonDataManager& operator=(const JsonDataManager&) = delete;

    // The record read from the file, or nullptr when the file is empty (a missing file is
    // created empty first). Failures are reported on the console and thrown on as a
    // ReportedLoadError naming the file: a SaveFileAccessError when the file cannot be opened
    // or read, otherwise with the JSON path where its text is not a T.
    template <class T> [[nodiscard]] std::shared_ptr<T> LoadData(const std::string& relativePath)
    {
        return LoadData<T>(relativePath, [](engine::Json&) {});
    }

    // The same, with prepare given the file's JSON to mend before it is read into the record
    // (to skip an entry that would otherwise fail the whole file).
    template <class T, class Prepare>
    [[nodiscard]] std::shared_ptr<T> LoadData(const std::string& relativePath, Prepare&& prepare)
    {
        const std::string path = FullPath(relativePath);
        std::optional<engine::Json> json = ReadJson(path);
        if (!json)
        {
            return nullptr;
        }
        try
        {
            prepare(*json);
            auto record = std::make_shared<T>();
            engine::FromJson(*json, *record);
            return record;
        }
        catch (const engine::JsonError& error)
        {
            ThrowReported(path, error.what());
        }
    }

    // Throws a SaveFileAccessError (reported like a failed load) when the file exists but cannot
    // be read: no permission, not a plain file, far too large. Loads nothing and makes nothing, so
    // a service that loads its file on first use can still refuse an unreadable one at the start.
    void CheckReadable(const std::string& relativePath);

    // Writes data as the whole file. Answers false, after writing the reason to the console,
    // when the file could not be written; the old file is then left as it was.
    template <class T> bool SaveData(const std::string& relativePath, const T& data)
    {
        const std::string path = FullPath(relativePath);
        std::string text;
        try
        {
            text = engine::DumpJson(engine::ToJson(data));
        }
        catch (const std::exception& error)
        {
            // A text that cannot be written as JSON (a text that is not UTF-8) fails the save
            // like a full disk: reported, answered false, the old file kept.
            return ReportSaveFailure(path, error.what());
        }
        return WriteText(path, text);
    }

    // The persistent data directory followed directly by relativePath.
    [[nodiscard]] static std::string FullPath(const std::string& relativePath);
    // " (reason)" for a load error not yet on the console, nothing for a ReportedLoadError.
    [[nodiscard]] static std::string UnreportedReason(const std::exception& error);

private:
    // The file's JSON, or nullopt for an empty file (created when missing).
    [[nodiscard]] std::optional<engine::Json> ReadJson(const std::string& path);
    [[nodiscard]] static std::string ReadText(const std::string& path);
    static void RemoveStaleTemporaryFiles();
    bool WriteText(const std::string& path, const std::string& text);
    static bool ReportSaveFailure(const std::string& path, const std::string& reason);
    void CreateFile(const std::string& path);
    // Writes a failed load to the console; answers the message "<path>: <reason>".
    static std::string ReportLoadFailure(const std::string& path, const std::string& reason);
    [[noreturn]] static void ThrowReported(const std::string& path, const std::string& reason);
    [[noreturn]] static void ThrowUnreadable(const std::string& path, const std::string& reason);
};

} // namespace Common
