// The profile file: whatever loads must save and load back the same record.
#include "FuzzSupport.h"

#include "engine/json/Json.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Profile/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    // The limit is inclusive: 1 MB runs, one byte more is turned away with -1, which libFuzzer
    // takes as "do not add to the corpus".
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    using Core::Profile::PlayerData;
    const fuzz::Scratch& scratch = fuzz::Scratch::Get();
    // Clears what the last input left in the shared folder, so the load sees this input's file
    // alone.
    scratch.Empty();
    scratch.Write("playerProfile.json", fuzz::Text(bytes, count));
    fuzz::Quiet quiet;
    Common::JsonDataManager manager;
    std::shared_ptr<PlayerData> first;
    try
    {
        first = manager.LoadData<PlayerData>("/playerProfile.json");
    }
    catch (const Common::ReportedLoadError&)
    {
        return 0;
    }
    // No record, as with an empty file, leaves nothing to save and compare, so the input ends
    // here.
    if (first == nullptr)
    {
        return 0;
    }
    const std::string before = engine::DumpJson(engine::ToJson(*first));
    if (!manager.SaveData("/playerProfile.json", *first))
    {
        fuzz::Finding("a loaded profile could not be saved");
    }
    std::shared_ptr<PlayerData> second;
    try
    {
        second = manager.LoadData<PlayerData>("/playerProfile.json");
    }
    catch (const std::exception& error)
    {
        // Catches every standard exception, where the first load lets only a reported one pass:
        // text that SaveData produced has no excuse for being refused.
        fuzz::Finding(std::string("a saved profile does not load: ") + error.what());
    }
    if (second == nullptr || engine::DumpJson(engine::ToJson(*second)) != before)
    {
        fuzz::Finding("the profile changed on its way through a save: " + before);
    }
    return 0;
}
