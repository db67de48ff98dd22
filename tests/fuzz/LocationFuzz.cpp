// The location file through its loader (which skips and mends what it can and moves a broken
// file aside): whatever it loads must save and load back the same record.
#include "FuzzSupport.h"

#include "engine/json/Json.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Location/LocationDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    // An input of exactly 1 MB still runs. For a longer one, -1 tells libFuzzer to keep it out of
    // the corpus.
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    using Core::Game::Play::Location::LocationDataLoader;
    const fuzz::Scratch& scratch = fuzz::Scratch::Get();
    // The folder outlives the input, so it is emptied before the new file is written; otherwise a
    // file the last input left could affect this one.
    scratch.Empty();
    scratch.Write("locationData.json", fuzz::Text(bytes, count));
    fuzz::Quiet quiet;
    Common::JsonDataManager manager;
    static const Core::Game::Play::Location::Data::LocationConfig config;
    LocationDataLoader loader(manager, config);
    std::shared_ptr<Core::Game::Play::Location::Data::LocationFileData> first;
    try
    {
        first = loader.GetLocationData();
    }
    catch (const Common::ReportedLoadError&)
    {
        // A reported refusal is a valid answer to broken input. Any other exception type leaves
        // the target uncaught and ends the run.
        return 0;
    }
    if (first == nullptr)
    {
        return 0;
    }
    // Taken as text before the save, so that the two records can be compared through their JSON
    // form at the end.
    const std::string before = engine::DumpJson(engine::ToJson(*first));
    if (!manager.SaveData(LocationDataLoader::SAVINGS_FILE_PATH, *first))
    {
        fuzz::Finding("a loaded location could not be saved");
    }
    std::shared_ptr<Core::Game::Play::Location::Data::LocationFileData> second;
    try
    {
        second = loader.GetLocationData();
    }
    catch (const std::exception& error)
    {
        // Unlike the first load, no refusal is accepted here: the file was just written by the
        // manager itself, so even a reported load error is a finding.
        fuzz::Finding(std::string("a saved location does not load: ") + error.what());
    }
    if (second == nullptr || engine::DumpJson(engine::ToJson(*second)) != before)
    {
        fuzz::Finding("the location changed on its way through a save: " + before);
    }
    return 0;
}
