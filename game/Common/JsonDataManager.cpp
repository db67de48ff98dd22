#include "game/Common/JsonDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Common
{

std::string JsonDataManager::FullPath(const std::string& relativePath)
{
    return engine::Application::PersistentDataPath() + relativePath;
}

void JsonDataManager::ThrowReported(const std::string& path, const std::string& reason)
{
    const std::string message = path + ": " + reason;
    engine::Console::WriteLine("[JsonDataManager] cannot load " + message);
    throw ReportedLoadError(message);
}

std::string JsonDataManager::UnreportedReason(const std::exception& error)
{
    if (dynamic_cast<const ReportedLoadError*>(&error) != nullptr)
    {
        return {};
    }
    return std::string(" (") + error.what() + ")";
}

void JsonDataManager::CreateFile(const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
    {
        ThrowReported(path, std::string("cannot create the file: ") + std::strerror(errno));
    }
}

std::optional<engine::Json> JsonDataManager::ReadJson(const std::string& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
    {
        CreateFile(path);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        ThrowReported(path, std::string("cannot open the file: ") + std::strerror(errno));
    }
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad())
    {
        ThrowReported(path, "cannot read the file");
    }
    const std::string contents = text.str();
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
        ThrowReported(path, error.what());
    }
}

bool JsonDataManager::ReportSaveFailure(const std::string& path, const std::string& reason)
{
    engine::Console::WriteLine("[JsonDataManager] cannot save " + path + ": " + reason);
    return false;
}

bool JsonDataManager::WriteText(const std::string& path, const std::string& text)
{
    const std::string error = engine::AtomicFile::Write(path, text);
    if (!error.empty())
    {
        engine::Console::WriteLine("[JsonDataManager] " + error);
        return false;
    }
    return true;
}

} // namespace Common
