// The settings store's file: any file is read or moved aside, and a store that was read writes
// back values that read the same.
#include "FuzzSupport.h"

#include "engine/core/KeyValueSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    using engine::KeyValueSettings;
    const fuzz::Scratch& scratch = fuzz::Scratch::Get();
    scratch.Empty();
    scratch.Write(KeyValueSettings::FILE_NAME, fuzz::Text(bytes, count));
    fuzz::Quiet quiet;
    KeyValueSettings::Reload();
    const int volume = KeyValueSettings::GetInt("volume", -1);
    const float music = KeyValueSettings::GetFloat("music", -1.0f);
    const std::string name = KeyValueSettings::GetString("name", "none");
    KeyValueSettings::SetInt("fuzz.touched", 1);
    KeyValueSettings::Reload();
    if (KeyValueSettings::GetInt("volume", -1) != volume ||
        KeyValueSettings::GetString("name", "none") != name ||
        !(KeyValueSettings::GetFloat("music", -1.0f) == music || music != music) ||
        KeyValueSettings::GetInt("fuzz.touched") != 1)
    {
        fuzz::Finding("the settings read differently after a save");
    }
    return 0;
}
