#pragma once

#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cafe::test
{

// A fresh persistent data directory for one test; the previous directory is put back and the
// folder removed when the test ends.
class TempDataDir
{
public:
    TempDataDir() : _previous(engine::Application::PersistentDataPath())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            throw std::runtime_error("cannot make a temporary data directory");
        }
        _path = pattern;
        engine::Application::SetPersistentDataPath(_path);
    }
    ~TempDataDir()
    {
        engine::Application::SetPersistentDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _previous;
    std::string _path;
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

inline std::string Fixture(const std::string& relative)
{
    return std::string(CAFE_TEST_FIXTURES) + "/" + relative;
}

} // namespace cafe::test
