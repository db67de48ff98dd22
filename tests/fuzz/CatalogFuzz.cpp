// The assets catalog: read, or refused with a message naming catalog.json.
#include "AssetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        // Tells libFuzzer to keep this input out of the corpus.
        return -1;
    }
    const fuzz::Scratch& scratch = fuzz::Scratch::Get();
    // Nothing from the previous input may remain, or a result would not depend on this input
    // alone.
    scratch.Empty();
    scratch.Write("catalog.json", fuzz::Text(bytes, count));
    fuzz::Quiet quiet;
    try
    {
        const engine::assets::AssetCatalog catalog(scratch.Path());
        for (const auto& [address, file] : catalog.Addresses())
        {
            (void)catalog.Resolve(address);
        }
    }
    catch (const engine::assets::AssetError& error)
    {
        // Only asset errors are an accepted refusal; any other exception leaves the function and
        // ends the run.
        fuzz::CheckNamesFile(error, scratch.File("catalog.json"));
    }
    return 0;
}
