#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Shared pieces of the fuzz targets. Each target is a LLVMFuzzerTestOneInput that the fuzzing
// build links with the fuzzer and the normal build links with ReplayMain.cpp, which feeds it the
// seed corpus, so every target runs in every test run.
namespace fuzz
{

// The inputs the fuzzers are run with go up to 1 MB; the loaders must answer such a file
// with a message, never a crash.
inline constexpr std::size_t MAX_INPUT_BYTES = 1 << 20;

// A data folder of the process's own, made once and emptied before each input, so that files
// an input leaves (a broken file moved aside) do not pile up and slow later inputs down.
class Scratch
{
public:
    static Scratch& Get()
    {
        static Scratch scratch;
        return scratch;
    }

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] std::string File(const std::string& name) const { return _path + "/" + name; }

    void Empty() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(_path, ignored))
        {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    void Write(const std::string& name, std::string_view contents) const
    {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("cafe fuzz: cannot make a scratch folder");
            std::abort();
        }
        _path = pattern;
        engine::Application::SetPersistentDataPath(_path);
    }

    std::string _path;
};

// Holds what the code under test writes to the log and the console while one input runs, so
// the fuzzer's output stays readable and nothing piles up between inputs.
struct Quiet
{
    engine::LogCapture Log;
    engine::ConsoleCapture Console;
};

// Stops the run with a message: a finding the fuzzer keeps, like a crash.
[[noreturn]] inline void Finding(const std::string& what)
{
    std::fprintf(stderr, "cafe fuzz finding: %s\n", what.c_str());
    std::abort();
}

[[nodiscard]] inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
