#include "engine/json/Json.h"

namespace engine
{

std::string DumpJson(const Json& value)
{
    return value.dump(2);
}

Json ParseJson(std::string_view text)
{
    try
    {
        return Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        throw JsonError(error.what());
    }
}

} // namespace engine
