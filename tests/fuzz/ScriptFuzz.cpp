// The driver's script: every line is a step, nothing, or a message naming the file and line.
#include "FuzzSupport.h"

#include "engine/driver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    const auto result = engine::driver::Script::Parse(std::string(fuzz::Text(bytes, count)), "fuzz.txt");
    if (!result.Error.empty() && result.Error.rfind("fuzz.txt", 0) != 0)
    {
        fuzz::Finding("a script error that does not name the file: " + result.Error);
    }
    return 0;
}
