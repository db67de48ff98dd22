#include "engine/core/KeyValueSettings.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/RunLocal.h"
#include "engine/core/StartupError.h"
#include "engine/json/Json.h"

#include <optional>

namespace engine
{

namespace
{
struct Store
{
    std::optional<std::string> LoadedFrom;
    Json Values = Json::object();
};

// The store of the current run: each run reads the file anew on first use, so a file changed
// between runs (by a test, or by hand) is never shadowed by an earlier run's copy.
Store& State() { return RunLocal<Store, OutsideRun::StandIn>(); }

void ReadFile(Store& store, const std::string& path)
{
    bool missing = false;
    std::string failure;
    const std::optional<std::string> text =
        RegularFile::Read(path, failure, RegularFile::MAX_READ_SIZE, &missing);
    if (!text && !missing)
    {
        // The settings may hold what the player chose and the session counters, but they cannot
        // be read: starting with empty ones would save over them. The store stays unread, so
        // every use fails the same way and nothing is ever written over the file.
        throw StartupError("cannot start with the settings " + path + ": " + failure +
                           "; the file is left as it is");
    }
    store.Values = Json::object();
    store.LoadedFrom = path;
    if (!text)
    {
        return;
    }
    try
    {
        Json parsed = ParseJson(*text);
        if (!parsed.is_object())
        {
            throw JsonError("the settings are not a JSON object");
        }
        store.Values = std::move(parsed);
    }
    catch (const JsonError& error)
    {
        std::string moveError;
        const std::string aside = AtomicFile::MoveAside(path, moveError);
        Log::Error("[KeyValueSettings] " + path + " cannot be read (" + error.what() + "); " +
                   (aside.empty() ? moveError : "kept as " + aside) + "; starting with empty settings");
    }
}

// The store for the current persistent data directory, read on first use.
Store& Current()
{
    Store& store = State();
    const std::string path = KeyValueSettings::FilePath();
    if (store.LoadedFrom != path)
    {
        ReadFile(store, path);
    }
    return store;
}

void Persist(const Store& store)
{
    const std::string error = AtomicFile::Write(KeyValueSettings::FilePath(), DumpJson(store.Values));
    if (!error.empty())
    {
        Log::Error("[KeyValueSettings] " + error);
    }
}

void Put(const std::string& key, Json value)
{
    Store& store = Current();
    auto found = store.Values.find(key);
    if (found != store.Values.end() && *found == value && found->type() == value.type())
    {
        return;
    }
    // A text that is not UTF-8 cannot be written as JSON. Kept in the store, it would make
    // this and every later write of the store fail, so the change is refused and logged.
    try
    {
        Json probe = Json::object();
        probe[key] = value;
        (void)DumpJson(probe);
    }
    catch (const Json::exception& error)
    {
        Log::Error("[KeyValueSettings] the key \"" + key + "\" cannot be saved (" + error.what() +
                   "); the settings are left as they were");
        return;
    }
    store.Values[key] = std::move(value);
    Persist(store);
}
} // namespace

std::string KeyValueSettings::FilePath() { return Application::PersistentDataPath() + "/" + FILE_NAME; }

int KeyValueSettings::GetInt(const std::string& key, int defaultValue)
{
    const Json& values = Current().Values;
    auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

float KeyValueSettings::GetFloat(const std::string& key, float defaultValue)
{
    const Json& values = Current().Values;
    auto found = values.find(key);
    return found != values.end() && found->is_number_float() ? found->get<float>() : defaultValue;
}

std::string KeyValueSettings::GetString(const std::string& key, const std::string& defaultValue)
{
    const Json& values = Current().Values;
    auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

void KeyValueSettings::SetInt(const std::string& key, int value) { Put(key, Json(std::int64_t{value})); }
void KeyValueSettings::SetFloat(const std::string& key, float value) { Put(key, Json(value)); }
void KeyValueSettings::SetString(const std::string& key, const std::string& value) { Put(key, Json(value)); }

bool KeyValueSettings::HasKey(const std::string& key) { return Current().Values.contains(key); }

void KeyValueSettings::DeleteKey(const std::string& key)
{
    Store& store = Current();
    if (store.Values.erase(key) > 0)
    {
        Persist(store);
    }
}

void KeyValueSettings::DeleteAll()
{
    Store& store = Current();
    if (!store.Values.empty())
    {
        store.Values = Json::object();
        Persist(store);
    }
}

void KeyValueSettings::Save() { Persist(Current()); }
void KeyValueSettings::Reload() { State().LoadedFrom.reset(); }

} // namespace engine
