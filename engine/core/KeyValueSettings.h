#pragma once

#include <string>

namespace engine
{

// The engine's key-value settings: small values (int, float, string) under text keys, kept in
// one JSON file in Application::PersistentDataPath(). Every change is written at once through
// AtomicFile, so the file is never half-written. A key holds one kind of value; reading it as
// another kind gives the default. A file that cannot be read is moved aside as
// "<file>.broken", logged as an error, and the store starts empty. What was read belongs to the
// current run: a new runtime reads the file again.
class KeyValueSettings
{
public:
    [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    [[nodiscard]] static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store now. Changes are written as they are made, so this is only needed
    // after a failed write (which is logged) to try again.
    static void Save();
    // Forgets what was read, so the next access reads the file again (tests, and a change of
    // the persistent data directory, which is noticed on its own as well).
    static void Reload();

    static constexpr const char* FILE_NAME = "settings.json";
    [[nodiscard]] static std::string FilePath();
};

} // namespace engine
